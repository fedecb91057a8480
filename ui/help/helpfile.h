// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// A help file: one UTF-8 HTML page that names itself a Tallyroll help file
// and holds its topics as sections,
//
//   <meta name="tallyroll-help" content="1">
//   <section id="contents"> <h1>Title</h1> ... </section>
//   <section id="rules" data-context="1"> <h1>Title</h1> ... </section>
//
// the contents topic with the id "contents", the others reached by context
// number; a link to "#id" leads to another topic. A topic's page is what
// the help page reader accepted from it, written afresh (see THelpMarkup),
// and its title the plain text of its first main heading.
class THelpFile {
public:
    struct TTopic {
        QString Id;
        unsigned Context = 0;
        QString Title;
        QString Html;
    };

    // Larger than any help file we write, small enough to read at once.
    static constexpr qint64 MaxFileSize = 1024 * 1024;
    // Far more topics than a help file needs: each is read in full when the
    // file is opened, so their number bounds the time that takes.
    static constexpr int MaxTopics = 1000;

    // Reads the file at `path`, opened once and judged by what was opened,
    // with a bound on the time it may take. On failure the file has no
    // topics and Error() says why in a sentence for the players that names
    // the file.
    static THelpFile Read(const QString &path);
    // Reads a help file from its bytes; `path` is the name its notices use.
    static THelpFile Parse(const QByteArray &bytes, const QString &path);

    // What stood at the path read: nothing, something that is not a file to
    // read (a folder, a device or a pipe, a link that leads nowhere), or a
    // file, whether it could be read or not.
    enum class TStanding { Nothing, NoFile, File };
    TStanding Standing() const { return Stood; }

    const QString &Error() const { return Failure; }
    const QList<TTopic> &Topics() const { return AllTopics; }
    const TTopic *Topic(const QString &id) const;
    const TTopic *TopicOfContext(unsigned context) const;

private:
    TStanding Stood = TStanding::File;
    QString Failure;
    QList<TTopic> AllTopics;
};
