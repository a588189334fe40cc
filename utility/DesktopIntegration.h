// File types and their programs, the freedesktop way: shared-mime-info
// packages and desktop entries in the user's XDG data folder, and the default
// applications of mimeapps.list.
#pragma once

#include <QString>

#include <optional>

class QImage;

namespace tamsil::desktop {

struct FileType {
    QString typeKey;      // names the package, the desktop entry and the MIME type
    QString description;  // the type's comment
    QString program;      // the program that opens it
    QString verb;         // the action (only its presence counts here)
    QString arguments;    // "%1" stands for the file
    QString extension;    // with or without the leading "."
};

// Writes what the type's non-empty texts give: the MIME package (description,
// extension) and the desktop entry (program with verb), then refreshes the
// user's MIME and desktop databases when their tools are installed.
void RegisterFileType(const FileType& type);

// The MIME type name a type key registers.
QString MimeTypeOf(const QString& typeKey);

// The default application of an existing document: its program's path and
// the icon name or path of its desktop entry.
struct Application {
    QString program;
    QString icon;
};
std::optional<Application> DefaultApplicationFor(const QString& document);

// The icon of the document's default application at 16 (small) or 32 pixels,
// as a new image; null without an icon or without a GUI application.
QImage* DocumentIcon(const QString& document, bool small);

}  // namespace tamsil::desktop
