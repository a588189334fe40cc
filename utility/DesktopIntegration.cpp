/*
 * Registers file types with a freedesktop desktop and, the other way round, finds the program and
 * icon that open a document. Registration turns the type key into one safe file name, writes a
 * MIME package and a desktop entry under it and has the matching database rebuilt after each.
 * Lookup goes from the document's MIME type to its ancestors, collects desktop ids for each and
 * takes the first one whose entry leads to an executable. The two directions share no state in
 * memory, only the files on disk.
 */
#include "DesktopIntegration.h"

#include "Processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPixmap>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace tamsil::desktop {

namespace {

// A type key as a file name: letters, digits and "._+-" kept, anything else
// (a folder separator among them) replaced by "-", no leading dot.
QString SafeName(const QString& key)
{
    // "..my type/1" becomes "..my-type-1" and then "my-type-1". A key made of dots alone ends up
    // empty, which RegisterFileType checks for. Keys that differ only in replaced characters get
    // the same name and so the same files.
    QString name;
    for (const QChar c : key)
        name += (c.isLetterOrNumber() || QStringLiteral("._+-").contains(c)) ? c : QLatin1Char('-');
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

QString XmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// A value of a desktop entry: backslashes escaped, line breaks as "\n".
QString DesktopValue(const QString& text)
{
    QString value = text;
    // Backslashes go first; otherwise the one brought in by "\n" would be doubled as well.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return value;
}

// The Exec line: the program quoted, the arguments with "%1" (quoted or not)
// as the file ("%f") and any other "%" doubled.
QString ExecLine(const QString& program, const QString& arguments)
{
    QString quoted = program;
    // The backslash heads the list because the later replacements add backslashes that must stay
    // single.
    for (const char* special : {"\\", "\"", "`", "$"})
        quoted.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    QString args = arguments;
    // Doubling every "%" first turns the file mark "%1" into "%%1", which the next two steps look
    // for. The quoted form is taken before the bare one so that its quotes go too, as a field code
    // may not stand inside quotes: /p "%1" 50% becomes /p %f 50%%.
    args.replace(QLatin1Char('%'), QStringLiteral("%%"));
    args.replace(QStringLiteral("\"%%1\""), QStringLiteral("%f"));
    args.replace(QStringLiteral("%%1"), QStringLiteral("%f"));
    const QString line = QLatin1Char('"') + quoted + QLatin1Char('"');
    return args.trimmed().isEmpty() ? line : line + QLatin1Char(' ') + args.trimmed();
}

bool WriteFile(const QString& path, const QString& content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves an
    // earlier file as it was. A failed write also makes commit return false, which is why the
    // result of write is not looked at.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(content.toUtf8());
    return file.commit();
}

void RefreshDatabase(const char* tool, const QString& folder)
{
    // A tool that is not installed is passed over in silence; the files already written stay.
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (!path.isEmpty())
        processes::RunAndWait({path, folder}, false);
}

bool WriteMimePackage(const QString& dataHome, const QString& name, const FileType& type)
{
    QString entry;
    if (!type.description.isEmpty())
        entry += QStringLiteral("    <comment>%1</comment>\n").arg(XmlEscaped(type.description));
    QString extension = type.extension;
    while (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    if (!extension.isEmpty())
        entry += QStringLiteral("    <glob pattern=\"*.%1\"/>\n").arg(XmlEscaped(extension));
    // Without a comment or a pattern there is nothing to declare: no file is written, and false
    // tells RegisterFileType to leave out the refresh.
    if (entry.isEmpty())
        return false;
    // Both texts go into a single arg call, which does not search inserted text again, so a "%1"
    // or "%2" in a description stays as it is.
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n%2  </mime-type>\n</mime-info>\n")
            .arg(XmlEscaped(MimeTypeOf(type.typeKey)), entry);
    return WriteFile(dataHome + QStringLiteral("/mime/packages/") + name + QStringLiteral(".xml"), xml);
}

bool WriteDesktopEntry(const QString& dataHome, const QString& name, const FileType& type)
{
    if (type.program.isEmpty() || type.verb.isEmpty())
        return false;
    const QString title = type.description.isEmpty() ? type.typeKey : type.description;
    // Exec passes through two layers of escaping, ExecLine's quoting and then DesktopValue's. A
    // backslash in the program path is therefore written four times: a\b is "a\\b" after the first
    // and "a\\\\b" after the second.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "MimeType=%3;\n"
                                         "NoDisplay=true\n")
                              .arg(DesktopValue(title), DesktopValue(ExecLine(type.program, type.arguments)),
                                   MimeTypeOf(type.typeKey));
    return WriteFile(dataHome + QStringLiteral("/applications/") + name + QStringLiteral(".desktop"), entry);
}

// The keys and values of one group of an ini-like file (mimeapps.list,
// mimeinfo.cache, desktop entries).
QHash<QString, QString> ReadGroup(const QString& path, const QString& group)
{
    // A file that can't be opened gives an empty hash, so callers see a missing file and a missing
    // key alike, as an empty value.
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QTextStream in(&file);
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A position above 0 rules out lines without "=" and lines with an empty key. The first
        // value of a key wins, also when the group's heading occurs again further down.
        if (inGroup && equals > 0 && !values.contains(line.left(equals).trimmed()))
            values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

// The desktop entries of an applications folder that list a MIME type: from
// the folder's mimeinfo.cache, or from the entries themselves when the cache
// has not been built.
QStringList EntriesListing(const QString& folder, const QString& mimeType)
{
    const QString cache = folder + QStringLiteral("/mimeinfo.cache");
    // An existing cache settles the answer, and the single entries are not opened.
    // RegisterFileType has the cache rebuilt after it writes an entry, provided the tool is
    // installed.
    if (QFileInfo::exists(cache))
        return ReadGroup(cache, QStringLiteral("MIME Cache")).value(mimeType).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList entries;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
        const QStringList types = ReadGroup(dir.filePath(name), QStringLiteral("Desktop Entry"))
                                      .value(QStringLiteral("MimeType"))
                                      .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (types.contains(mimeType))
            entries << name;
    }
    return entries;
}

// The desktop entries associated with a MIME type, the defaults first.
QStringList AssociatedEntries(const QString& mimeType)
{
    // The order of these lists is the order of preference: configuration folders come before
    // application folders, and within each kind Qt names the user's own folder first.
    QStringList lists;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    const QStringList applicationFolders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : applicationFolders)
        lists << folder + QStringLiteral("/mimeapps.list");

    QStringList entries;
    // The group is the outer loop so that the defaults of every list come before the added
    // associations of the first. Ids may repeat, which costs little because the caller stops at
    // the first usable one.
    for (const char* group : {"Default Applications", "Added Associations"})
        for (const QString& list : lists)
            entries << ReadGroup(list, QLatin1String(group)).value(mimeType).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& folder : applicationFolders)
        entries << EntriesListing(folder, mimeType);
    return entries;
}

// The program and icon of a desktop entry, when its program can be found.
std::optional<Application> ReadEntry(const QString& desktopId)
{
    // locate returns the first folder's match, so an entry in the user's folder hides a system
    // entry of the same id.
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
    if (path.isEmpty())
        return std::nullopt;
    const QHash<QString, QString> entry = ReadGroup(path, QStringLiteral("Desktop Entry"));
    // Hidden marks an entry as deleted, which lets a user's copy switch off the system's one.
    if (entry.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return std::nullopt;
    QString exec = entry.value(QStringLiteral("Exec"));
    // Takes off the outer layer of backslash escaping before the line is split. Only the first
    // word is used, so field codes such as "%f" need no treatment.
    exec.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    const QStringList words = QProcess::splitCommand(exec);
    if (words.isEmpty())
        return std::nullopt;
    // A bare command name is searched for on the PATH, while a full path is taken as it stands;
    // both must then be executable.
    const QString program = QFileInfo(words.first()).isAbsolute()
                                ? words.first()
                                : QStandardPaths::findExecutable(words.first());
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        return std::nullopt;
    return Application{program, entry.value(QStringLiteral("Icon"))};
}

}  // namespace

QString MimeTypeOf(const QString& typeKey)
{
    // The type name is in lower case but the file names keep the key's case: "Tamsil.Doc"
    // registers application/x-tamsil.doc in Tamsil.Doc.xml.
    return QStringLiteral("application/x-") + SafeName(typeKey).toLower();
}

void RegisterFileType(const FileType& type)
{
    const QString name = SafeName(type.typeKey);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (name.isEmpty() || dataHome.isEmpty())
        return;
    // The two halves are independent: a type without a program still gets its package, and one
    // without description and extension still gets its entry.
    if (WriteMimePackage(dataHome, name, type))
        RefreshDatabase("update-mime-database", dataHome + QStringLiteral("/mime"));
    if (WriteDesktopEntry(dataHome, name, type))
        RefreshDatabase("update-desktop-database", dataHome + QStringLiteral("/applications"));
}

std::optional<Application> DefaultApplicationFor(const QString& document)
{
    const QFileInfo info(document);
    if (!info.exists())
        return std::nullopt;
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    // The exact type is tried before its ancestors, so a source file whose own type has no usable
    // program falls back to that of text/plain.
    for (const QString& type : QStringList{mime.name()} + mime.allAncestors())
        for (const QString& desktopId : AssociatedEntries(type))
            if (auto application = ReadEntry(desktopId))
                return application;
    return std::nullopt;
}

QImage* DocumentIcon(const QString& document, bool small)
{
    // Pixmaps and theme icons need a GUI application, so a console program stops here before any
    // lookup.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    const auto application = DefaultApplicationFor(document);
    if (!application || application->icon.isEmpty())
        return nullptr;
    // The Icon key holds either a full path or the name of a theme icon.
    const QIcon icon = QFileInfo(application->icon).isAbsolute() ? QIcon(application->icon)
                                                                  : QIcon::fromTheme(application->icon);
    const int size = small ? 16 : 32;
    // The size is a request: the icon may give a smaller pixmap, and one that could not be loaded
    // gives a null pixmap.
    const QPixmap pixmap = icon.pixmap(size, size);
    if (pixmap.isNull())
        return nullptr;
    // The caller owns the new image and has to delete it.
    return new QImage(pixmap.toImage());
}

}  // namespace tamsil::desktop
