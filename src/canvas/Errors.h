#pragma once

#include <QString>
#include <exception>

// The program's errors. Each carries the message the user sees in the error box.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString &Message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A text that is not an integer.
class EConvertError : public Exception {
    using Exception::Exception;
};

// A bitmap the system cannot create.
class EOutOfResources : public Exception {
    using Exception::Exception;
};

// No printer, or a printer that cannot be opened.
class EPrinter : public Exception {
    using Exception::Exception;
};

// A number, divisor or multiplier as the user typed it that the program cannot work with: empty,
// not made of digits, too long, a sign, a divisor 0. The message says what is wrong.
class EInputError : public Exception {
    using Exception::Exception;
};

// Drawing arithmetic that would leave the 32-bit range.
class EIntOverflow : public Exception {
    using Exception::Exception;
};
