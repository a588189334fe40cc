// A desktop icon theme that offers icons of its own for the messages
// (magenta squares), made the application's theme while it lives: a widget
// that asked the theme would show those instead of the program's.
#pragma once

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

class ForeignIconTheme {
public:
    ForeignIconTheme() : searchPaths_(QIcon::themeSearchPaths()), name_(QIcon::themeName())
    {
        const QDir theme(folder_.filePath(QStringLiteral("foreign")));
        theme.mkpath(QStringLiteral("32x32/status"));
        QFile index(theme.filePath(QStringLiteral("index.theme")));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=foreign\nDirectories=32x32/status\n\n"
                        "[32x32/status]\nSize=32\nType=Fixed\n");
        index.close();
        QImage square(32, 32, QImage::Format_ARGB32);
        square.fill(Qt::magenta);
        for (const char* name : {"dialog-information", "dialog-warning", "dialog-error", "dialog-question"})
            square.save(theme.filePath(QStringLiteral("32x32/status/%1.png").arg(QLatin1String(name))));
        QIcon::setThemeSearchPaths({folder_.path()});
        QIcon::setThemeName(QStringLiteral("foreign"));
    }
    ~ForeignIconTheme()
    {
        QIcon::setThemeSearchPaths(searchPaths_);
        QIcon::setThemeName(name_);
    }
    ForeignIconTheme(const ForeignIconTheme&) = delete;
    ForeignIconTheme& operator=(const ForeignIconTheme&) = delete;

    // Whether the theme offers its icon for the name.
    static bool Offers(const char* name) { return !QIcon::fromTheme(QLatin1String(name)).isNull(); }

private:
    QTemporaryDir folder_;
    QStringList searchPaths_;
    QString name_;
};
