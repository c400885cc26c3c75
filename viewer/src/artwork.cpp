#include "viewer/artwork.h"

#include "lorvane/builder.h"
#include "lorvane/host.h"
#include "lorvane/parse.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"
#include "lvxplatform/forms.h"
#include "lvxplatform/raster_canvas.h"

#include <QPainter>
#include <QPainterPath>

#include <memory>
#include <string>

namespace lvx::viewer {

namespace {

void ball(QPainter& p, QPointF centre, double radius, QColor colour) {
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(1, colour.darker(130));
    p.setPen(QPen(colour.darker(200), 1));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
}

// Draws slides on a canvas of their own.
class SlideHost : public ViewHost {
public:
    SlideHost() : canvas_(kSlideSizePixels, kSlideSizePixels) {}
    Canvas& Picture1() override { return canvas_; }
    QImage Image() { return canvas_.Image().copy(); }

private:
    RasterCanvas canvas_;
};

enum class Source { Template, Residue };

constexpr double kSlideZoom = 1.5;

struct Slide {
    Source source;
    const char* name; // template name or residue code
    double turnDegrees;
};

// Proteins: residues built by the residue builder, the peptide and the
// secondary structures. DNA: its parts and the three strands.
constexpr Slide kProteinSlides[kSlideCount] = {
    {Source::Template, "Alfa", 20}, {Source::Residue, "TRP", 30},
    {Source::Template, "Beta", 70}, {Source::Residue, "PHE", 60},
    {Source::Template, "Pbs", 40},  {Source::Template, "Dipeptide", 30},
    {Source::Residue, "HIS", 45},   {Source::Template, "Apbs", 100},
    {Source::Residue, "TYR", 0},    {Source::Template, "Alfb", 200},
};

constexpr Slide kDnaSlides[kSlideCount] = {
    {Source::Template, "Dna3", 0},        {Source::Template, "A", 30},
    {Source::Template, "S1Dna", 60},      {Source::Template, "BaseG", 0},
    {Source::Template, "Dna3", 90},       {Source::Template, "NucleosideC", 20},
    {Source::Template, "S2Dna", 120},     {Source::Template, "T", 40},
    {Source::Template, "Deoxyribose", 0}, {Source::Template, "Dna3", 180},
};

std::string templateText(const TemplateSet& t, std::string_view name) {
    if (name == "Alfa")
        return t.TplAlfa;
    if (name == "Alfb")
        return t.TplAlfb;
    if (name == "Beta")
        return t.TplBeta;
    if (name == "Pbs")
        return t.TplPbs;
    if (name == "Apbs")
        return t.TplApbs;
    if (name == "A")
        return t.TplA;
    if (name == "T")
        return t.TplT;
    if (name == "S1Dna")
        return t.TplS1Dna;
    if (name == "S2Dna")
        return t.TplS2Dna;
    if (name == "Dna3")
        return t.TplDna3;
    if (name == "Dipeptide")
        return std::string(TplDipeptide);
    if (name == "BaseG")
        return std::string(TplBaseG);
    if (name == "NucleosideC")
        return std::string(TplNucleosideC);
    if (name == "Deoxyribose")
        return std::string(TplDeoxyribose);
    return {};
}

QImage drawSlide(MoleculeModel& m, SlideHost& host, const Slide& slide) {
    m.View.HalfWidth = kSlideSizePixels / 2;
    m.View.HalfHeight = kSlideSizePixels / 2;
    m.Flags.BallsOn = 1;
    m.Display.LineWidth = 4;
    m.Display.BallSize = 5;
    host.Picture1().SetBackColour(rgbColour(0, 0, 0));
    PrepareNewMolecule(m, host);
    m.Flags.MolReady = 1;
    if (slide.source == Source::Residue) {
        m.Text.MolText = std::string(TplBackbone);
        LoadMolecule(m, host);
        BuildResidue(m, host, slide.name);
    } else {
        m.Text.MolText = templateText(m.Templates, slide.name);
        LoadMolecule(m, host);
    }
    // The fit fills only the middle half; a slide is seen small, so enlarge it.
    m.View.ZoomFactor = kSlideZoom;
    SetScaleMatrix(m);
    for (int i = 1; i <= m.Atoms.AtomCount; ++i) {
        m.Pick.WorkPt1 = {m.Atoms.ViewX[i], m.Atoms.ViewY[i], m.Atoms.ViewZ[i]};
        TransformPoint(m);
        m.Atoms.ViewX[i] = m.Pick.WorkPt1.X;
        m.Atoms.ViewY[i] = m.Pick.WorkPt1.Y;
        m.Atoms.ViewZ[i] = m.Pick.WorkPt1.Z;
    }
    m.View.AxisX = 0;
    m.View.AxisY = 1;
    m.View.AxisZ = 0;
    m.View.RotAngle = slide.turnDegrees;
    RotateMolecule(m, host);
    return host.Image();
}

} // namespace

QImage ProgramIconImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 22), QPointF(16, 10));
    p.drawLine(QPointF(16, 10), QPointF(25, 20));
    ball(p, QPointF(16, 10), 6.5, QColor(0, 200, 70));
    ball(p, QPointF(8, 23), 5.5, QColor(220, 0, 0));
    ball(p, QPointF(25, 21), 5.5, QColor(60, 60, 240));
    return image;
}

QIcon ProgramIcon() {
    return QIcon(QPixmap::fromImage(ProgramIconImage()));
}

QImage EntryImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 20), 2));
    p.setBrush(QColor(200, 160, 90));
    p.drawRect(QRectF(18, 3, 11, 26));
    QPainterPath arrow;
    arrow.moveTo(2, 13);
    arrow.lineTo(12, 13);
    arrow.lineTo(12, 7);
    arrow.lineTo(22, 16);
    arrow.lineTo(12, 25);
    arrow.lineTo(12, 19);
    arrow.lineTo(2, 19);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 1.5));
    p.setBrush(QColor(0, 190, 60));
    p.drawPath(arrow);
    return image;
}

QImage BulletImage() {
    QImage image(20, 15, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    ball(p, QPointF(10, 7.5), 5.5, QColor(200, 0, 0));
    return image;
}

QImage PortraitImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(214, 222, 222));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width;
    const double h = height;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 165, 170));
    p.drawEllipse(QPointF(w / 2, h * 0.36), w * 0.2, w * 0.24);
    QPainterPath shoulders;
    shoulders.moveTo(w * 0.12, h);
    shoulders.cubicTo(w * 0.14, h * 0.62, w * 0.86, h * 0.62, w * 0.88, h);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    return image;
}

SlidePictures MakeSlidePictures() {
    auto model = std::make_unique<MoleculeModel>();
    StoreTemplates(model->Templates);
    SlideHost host;
    SlidePictures pictures;
    for (int i = 0; i < kSlideCount; ++i) {
        pictures.protein[i] = drawSlide(*model, host, kProteinSlides[i]);
        pictures.dna[i] = drawSlide(*model, host, kDnaSlides[i]);
    }
    return pictures;
}

} // namespace lvx::viewer
