// Writes every prepared picture to PNG files at the sizes the program shows
// them: in the choosers and forms, and as large as a report prints them.

#include "graphics/pictures/PreparedPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

QString KindName(pictures::PictureKind kind)
{
    using pictures::PictureKind;
    switch (kind) {
    case PictureKind::RudderType: return "rudder_type";
    case PictureKind::BladeProfile: return "blade_profile";
    case PictureKind::BeamModel: return "beam_model";
    case PictureKind::PintleCsr: return "pintle_csr";
    case PictureKind::Pintle: return "pintle";
    case PictureKind::ConeCouplingCsr: return "cone_coupling_csr";
    case PictureKind::ConeCoupling: return "cone_coupling";
    case PictureKind::RudderShaft: return "rudder_shaft";
    case PictureKind::Nozzle: return "nozzle";
    }
    return {};
}

// The box a picture of this kind is shown in on the screen, in pixels.
QSize ScreenBox(pictures::PictureKind kind)
{
    using pictures::PictureKind;
    switch (kind) {
    case PictureKind::RudderType: return {129, 190};  // a chooser frame, 0.95 of it
    case PictureKind::BladeProfile: return {198, 130};
    case PictureKind::RudderShaft: return {260, 300};
    case PictureKind::Nozzle: return {360, 300};
    case PictureKind::ConeCouplingCsr:
    case PictureKind::ConeCoupling: return {480, 480};  // 0.75 of the drawing window
    default: return {620, 620};                         // 0.95 of the drawing window
    }
}

void Write(const QImage& picture, const QString& path)
{
    QImage sheet(picture.size(), QImage::Format_ARGB32);
    sheet.fill(QColor(240, 240, 240));  // the button face the forms show them on
    QPainter(&sheet).drawImage(0, 0, picture);
    if (!sheet.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("prepared_pictures"));
    QDir().mkpath(folder.path());
    for (const auto& id : pictures::AllPreparedPictures()) {
        const QString name = QStringLiteral("%1_%2").arg(KindName(id.kind)).arg(id.index);
        const QSize box = ScreenBox(id.kind);
        Write(pictures::PreparedPictureImage(id.kind, id.index, box), folder.filePath(name + ".png"));
        Write(pictures::PreparedPictureImage(id.kind, id.index, box * 3), folder.filePath(name + "_print.png"));
    }
    return 0;
}
