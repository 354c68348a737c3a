// Prints a SHA-256 digest of what an exported file shows, not of its bytes, so that a file
// written differently but looking the same keeps its digest:
//   PNG  the size and the pixels, decoded and converted to ARGB32
//   SVG  the size and the pixels, rendered at its own size onto white
//   PDF  the page count, each page's size in points and its pixels, rendered by pdftoppm
//
//   export_digest [--dpi N] FILE      (--dpi: the resolution PDF pages are rendered at, 300)
//
// Exits 1, with the reason on standard error, when the file cannot be read or rendered.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <stdexcept>

namespace {

struct DigestError : std::runtime_error {
    explicit DigestError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

void addNumber(QCryptographicHash &hash, qint64 number) {
    const qint64 littleEndian = qToLittleEndian(number);
    hash.addData(
        QByteArrayView(reinterpret_cast<const char *>(&littleEndian), sizeof littleEndian));
}

// The size and the pixels row by row, without the padding a scan line may carry.
void addImage(QCryptographicHash &hash, const QImage &image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    addNumber(hash, pixels.width());
    addNumber(hash, pixels.height());
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes));
}

QImage readImage(const QString &file) {
    QImage image(file);
    if (image.isNull())
        throw DigestError(QStringLiteral("%1 is not a readable image").arg(file));
    return image;
}

QImage renderSvg(const QString &file) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        throw DigestError(QStringLiteral("%1 is not a readable SVG").arg(file));
    const QSize size = renderer.defaultSize();
    if (size.isEmpty())
        throw DigestError(QStringLiteral("%1 has no size of its own").arg(file));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QString tool(const QString &name) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        throw DigestError(
            QStringLiteral("%1 is not installed (poppler-utils; scripts/deps.sh --tests)")
                .arg(name));
    return path;
}

QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw DigestError(QStringLiteral("%1 %2 failed: %3")
                              .arg(program, arguments.join(QLatin1Char(' ')),
                                   QString::fromLocal8Bit(process.readAllStandardError())));
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The page sizes in points as pdfinfo reports them, one per page.
QStringList pdfPageSizes(const QString &file) {
    const QString pdfinfo = tool(QStringLiteral("pdfinfo"));
    const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                       QRegularExpression::MultilineOption);
    const QRegularExpressionMatch pages = pagesLine.match(run(pdfinfo, {file}));
    if (!pages.hasMatch() || pages.captured(1).toInt() < 1)
        throw DigestError(QStringLiteral("%1 has no pages").arg(file));
    const QString count = pages.captured(1);
    const QRegularExpression sizeLine(QStringLiteral("^Page\\s+\\d+ size:\\s+(.+) pts"),
                                      QRegularExpression::MultilineOption);
    QStringList sizes;
    auto matches = sizeLine.globalMatch(run(pdfinfo, {"-f", "1", "-l", count, file}));
    while (matches.hasNext())
        sizes << matches.next().captured(1);
    if (sizes.size() != count.toInt())
        throw DigestError(QStringLiteral("pdfinfo gave no size for each page of %1").arg(file));
    return sizes;
}

void addPdf(QCryptographicHash &hash, const QString &file, int dpi) {
    const QStringList sizes = pdfPageSizes(file);
    addNumber(hash, sizes.size());
    const QString pdftoppm = tool(QStringLiteral("pdftoppm"));
    QTemporaryDir pages;
    if (!pages.isValid())
        throw DigestError(QStringLiteral("no temporary folder for the rendered pages"));
    for (qsizetype page = 1; page <= sizes.size(); ++page) {
        hash.addData(sizes[page - 1].toUtf8());
        const QString prefix = pages.filePath(QStringLiteral("page%1").arg(page));
        run(pdftoppm, {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                       QString::number(page), "-singlefile", file, prefix});
        addImage(hash, readImage(prefix + QStringLiteral(".ppm")));
    }
}

QByteArray digest(const QString &file, int dpi) {
    if (!QFileInfo(file).isFile())
        throw DigestError(QStringLiteral("%1 does not exist").arg(file));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png"))
        addImage(hash, readImage(file));
    else if (suffix == QLatin1String("svg"))
        addImage(hash, renderSvg(file));
    else if (suffix == QLatin1String("pdf"))
        addPdf(hash, file, dpi);
    else
        throw DigestError(QStringLiteral("%1: only .png, .svg and .pdf are known").arg(file));
    return hash.result().toHex();
}

} // namespace

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // A page rendered at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int dpi = 300;
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--dpi")) {
        dpi = arguments[1].toInt();
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || dpi < 1) {
        std::fputs("usage: export_digest [--dpi N] FILE\n", stderr);
        return 1;
    }
    try {
        std::fputs(digest(arguments[0], dpi).constData(), stdout);
        std::fputc('\n', stdout);
        return 0;
    } catch (const DigestError &error) {
        std::fprintf(stderr, "export_digest: %s\n", error.what());
        return 1;
    }
}
