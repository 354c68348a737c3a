#pragma once

#include "AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Files that belong together, such as the sheets of one set, written all or nothing as far as
// the system allows. Each is written in full beside its target (a TAtomicFile), in turn, so
// that however many there are only a few are open: a thread of the set's own writes each file
// while the caller makes the next, and the disk takes it while the next is written.
// Once all are written and the disk has taken them, every target and every file they supersede
// is checked again (its type and the right to replace it), and only then are they renamed into
// place, in order, and the superseded files removed. A failure up to the first rename leaves
// every file as it was; a rename that the system still refuses raises EExportError saying which
// files were replaced.
class TFileSet {
public:
    // A file of the set and who named it: the user's name follows its links, a name the program
    // made up none (TAtomicFile::TNamedBy).
    struct TFile {
        QString Name;
        TAtomicFile::TNamedBy NamedBy;
    };

    // Checks every target before anything is written, and that no two names lead to one file.
    explicit TFileSet(const QList<TFile> &files);
    // The files, all named by `namedBy`.
    TFileSet(const QStringList &fileNames, TAtomicFile::TNamedBy namedBy);
    ~TFileSet();

    // Files under other names that the set takes the place of: removed once every file of the
    // set is in place. Each must be a regular file that may be replaced, and still be the same
    // file when the set is renamed into place. A name that leads to a file of the set is not
    // removed: the set replaces it.
    void Supersede(const QStringList &fileNames);

    // Hands over the next file of the set to be written. A failure to write one handed over
    // before is raised here, or by Commit.
    void Write(QByteArray data);

    // Puts every file in place, once all have been written.
    void Commit();

private:
    struct TSuperseded {
        QString Name;
        dev_t Device;
        ino_t Inode;
    };
    void checkSuperseded(const TSuperseded &file) const;
    // Where a target lies: its folder and its name in it.
    struct TPlace;
    static TPlace placeOf(const QByteArray &target);
    // The file of the set that lies at `place`, or -1.
    qsizetype placeInSet(const TPlace &place) const;

    class TWriter;

    QList<TFile> names_;
    std::vector<TPlace> places_; // where each name leads, found once
    std::vector<std::unique_ptr<TAtomicFile>> files_;
    std::unique_ptr<TWriter> writer_; // after the files it writes: it stops before they go
    std::vector<TSuperseded> superseded_;
};
