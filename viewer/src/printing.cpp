#include "viewer/printing.h"

#include "viewer/artwork.h"
#include "viewer/lorvane_layout.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace lvx::viewer {

using forms::ControlKind;
using forms::ControlSpec;

namespace {

// The designed width of both name panels.
constexpr int kNameWidthTwips = 2070;

// A page shows either Image1 and Mol_Name, or the pair images and their labels.
constexpr ControlSpec kPrintLayout[] = {
    {.kind = ControlKind::Image,
     .name = "LVX_Icon",
     .leftTwips = 0,
     .topTwips = 0,
     .widthTwips = 720,
     .heightTwips = 705,
     .stretch = true},
    {.kind = ControlKind::Panel,
     .name = "Mol_Name",
     .leftTwips = 600,
     .topTwips = 840,
     .widthTwips = kNameWidthTwips,
     .heightTwips = 315,
     .caption = "Right Form (D-AA)",
     .visible = false},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .leftTwips = 600,
     .topTwips = 1200,
     .widthTwips = 5400,
     .heightTwips = 5400,
     .visible = false,
     .stretch = true},
    {.kind = ControlKind::Panel,
     .name = "Str_Entm",
     .leftTwips = 2160,
     .topTwips = 1320,
     .widthTwips = 2145,
     .heightTwips = 300,
     .caption = "Enantimers",
     .visible = false},
    {.kind = ControlKind::Panel,
     .name = "L_Form",
     .leftTwips = 600,
     .topTwips = 1800,
     .widthTwips = 2295,
     .heightTwips = 285,
     .caption = "Left Form (L-AA)"},
    {.kind = ControlKind::Panel,
     .name = "R_Form",
     .leftTwips = 3720,
     .topTwips = 1800,
     .widthTwips = 2295,
     .heightTwips = 285,
     .caption = "Right Form (D-AA)"},
    {.kind = ControlKind::Image,
     .name = "L_Img",
     .leftTwips = 120,
     .topTwips = 2160,
     .widthTwips = 3135,
     .heightTwips = 3135,
     .stretch = true},
    {.kind = ControlKind::Image,
     .name = "R_Img",
     .leftTwips = 3360,
     .topTwips = 2160,
     .widthTwips = 3135,
     .heightTwips = 3135,
     .stretch = true},
    {.kind = ControlKind::Panel,
     .name = "AA_name",
     .leftTwips = 120,
     .topTwips = 5520,
     .widthTwips = kNameWidthTwips,
     .heightTwips = 285,
     .caption = "Right Form (D-AA)"},
};

} // namespace

std::span<const ControlSpec> PrintLayout() {
    return kPrintLayout;
}

namespace {

PrintControls bindPrintControls(const forms::Controls& c) {
    using forms::RowOf;
    return PrintControls{
        .LVX_Icon = &c.Get(RowOf<forms::ImageBox>(kPrintLayout, "LVX_Icon")),
        .Mol_Name = &c.Get(RowOf<forms::ThreedPanel>(kPrintLayout, "Mol_Name")),
        .Image1 = &c.Get(RowOf<forms::ImageBox>(kPrintLayout, "Image1")),
        .Str_Entm = &c.Get(RowOf<forms::ThreedPanel>(kPrintLayout, "Str_Entm")),
        .L_Form = &c.Get(RowOf<forms::ThreedPanel>(kPrintLayout, "L_Form")),
        .R_Form = &c.Get(RowOf<forms::ThreedPanel>(kPrintLayout, "R_Form")),
        .L_Img = &c.Get(RowOf<forms::ImageBox>(kPrintLayout, "L_Img")),
        .R_Img = &c.Get(RowOf<forms::ImageBox>(kPrintLayout, "R_Img")),
        .AA_name = &c.Get(RowOf<forms::ThreedPanel>(kPrintLayout, "AA_name")),
    };
}

// A name on a page takes one line of its one-line panel: the panel grows to
// the text (never below its designed width) up to the page's edge, and a
// name longer than that is set smaller until it fits.
void fitOnOneLine(forms::ThreedPanel& panel, int designedWidth) {
    constexpr int kMargin = 4;
    constexpr double kSmallestPoints = 5.0;
    const QWidget& page = *panel.parentWidget();
    const int room = std::max(designedWidth, page.width() - 2 * panel.x());
    QFont font = page.font();
    auto needed = [&] { return panel.CaptionWidth(font) + kMargin; };
    while (needed() > room && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 0.25));
    }
    panel.setFont(font);
    panel.resize(std::clamp(needed(), designedWidth, room), panel.height());
}

} // namespace

// --- Form_Print ----------------------------------------------------------------------------

Form_Print::Form_Print(const QIcon& icon)
    : forms::FormWindow(kPrintWindow),
      ui_(bindPrintControls(forms::BuildControls(Client(), PrintLayout()))) {
    ui_.LVX_Icon->SetPicture(ProgramIconImage());
    setWindowIcon(icon);
}

void Form_Print::FillPair(bool dlPair, const QString& name, const QImage& left,
                          const QImage& right) {
    ui_.R_Form->setVisible(dlPair);
    ui_.L_Form->setVisible(dlPair);
    ui_.Str_Entm->SetCaption(dlPair ? "Enantiomers" : "Sterio Pair");
    ui_.Str_Entm->show();
    ui_.Mol_Name->hide();
    ui_.Image1->hide();
    ui_.AA_name->SetCaption(name);
    fitOnOneLine(*ui_.AA_name, forms::TwipsToPixels(kNameWidthTwips));
    ui_.AA_name->show();
    ui_.L_Img->SetPicture(left);
    ui_.R_Img->SetPicture(right);
    ui_.L_Img->show();
    ui_.R_Img->show();
}

void Form_Print::FillPicture(const QString& name, const QImage& picture) {
    const std::initializer_list<QWidget*> pairControls = {ui_.R_Form,   ui_.L_Form, ui_.AA_name,
                                                          ui_.Str_Entm, ui_.L_Img,  ui_.R_Img};
    for (QWidget* pairControl : pairControls) {
        pairControl->hide();
    }
    ui_.Image1->SetPicture(picture);
    ui_.Image1->show();
    ui_.Mol_Name->SetCaption(name);
    fitOnOneLine(*ui_.Mol_Name, forms::TwipsToPixels(kNameWidthTwips));
    ui_.Mol_Name->show();
}

// --- PrintCommand --------------------------------------------------------------------------

PrintCommand::PrintCommand(Parts parts) : parts_(std::move(parts)) {}

PrintCommand::~PrintCommand() = default;

Form_Print& PrintCommand::printWindow() {
    if (!form_) {
        form_ = std::make_unique<Form_Print>(parts_.window.windowIcon());
    }
    return *form_;
}

void PrintCommand::print(QWidget& window) {
    const Status printed = printing::PrintWidget(&window, target_);
    if (!printed.IsOk()) {
        tell(printed.Error() == printing::kNothingToPrint ? kNothingToPrintMessage
                                                          : kPrintFailedMessage);
    }
}

void PrintCommand::tell(const char* message) {
    parts_.dialogs.MsgBox(&parts_.window, QString::fromLatin1(message), forms::MsgButtons::Ok,
                          forms::MsgIcon::None, QString::fromLatin1(kProgramTitle));
}

PrintedPage PrintCommand::ShownPage() const {
    const auto& m = parts_.model;
    switch (m.Display.ViewMode) {
    case ShownView::Picture:
        return PrintedPage::Picture;
    case ShownView::Pair:
        return PrintedPage::Pair;
    case ShownView::Ramachandran:
        break;
    }
    // The plot while its window is on screen. Closed, minimised, or hidden by
    // a molecule choice, it is no longer what the viewer shows: the main
    // window's picture or pair is.
    if (parts_.ramachandranWindow && parts_.ramachandranWindow() != nullptr) {
        return PrintedPage::Plot;
    }
    switch (m.Display.Pair()) {
    case PairMode::StereoPair:
    case PairMode::DLPair:
    case PairMode::DLStereoPair:
        return PrintedPage::Pair;
    case PairMode::Single:
    case PairMode::SingleAfterDL:
    case PairMode::SingleAfterDLStereo:
        break;
    }
    return PrintedPage::Picture;
}

void PrintCommand::PrImg_Click() {
    parts_.P_Clr_Holder.hide();
    Form_Print& form = printWindow();
    const auto& m = parts_.model;
    switch (ShownPage()) {
    case PrintedPage::Pair:
        form.FillPair(DLPairOn(m.Display.Pair()), parts_.moleculeName(), parts_.leftImage(),
                      parts_.rightImage());
        print(form.Client());
        break;
    case PrintedPage::Picture:
        form.FillPicture(parts_.moleculeName(), parts_.picture1());
        print(form.Client());
        break;
    case PrintedPage::Plot: {
        QWidget& w = *parts_.ramachandranWindow();
        auto* plot = qobject_cast<forms::FormWindow*>(&w);
        print(plot != nullptr ? plot->Client() : w);
        break;
    }
    }
}

} // namespace lvx::viewer
