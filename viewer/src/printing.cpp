#include "viewer/printing.h"

#include "viewer/artwork.h"
#include "viewer/lorvane_layout.h"

#include <QWidget>

#include <utility>

namespace lvx::viewer {

using forms::ControlKind;
using forms::ControlSpec;

namespace {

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
     .widthTwips = 2070,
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
     .widthTwips = 2070,
     .heightTwips = 285,
     .caption = "Right Form (D-AA)"},
};

} // namespace

std::span<const ControlSpec> PrintLayout() {
    return kPrintLayout;
}

// --- Form_Print ----------------------------------------------------------------------------

Form_Print::Form_Print(const QIcon& icon) : forms::FormWindow(kPrintWindow) {
    controls_ = forms::BuildControls(Client(), PrintLayout());
    controls_.Get<forms::ImageBox>("LVX_Icon").SetPicture(ProgramIconImage());
    setWindowIcon(icon);
}

void Form_Print::FillPair(bool dlPair, const QString& name, const QImage& left,
                          const QImage& right) {
    const auto& c = controls_;
    auto& strEntm = c.Get<forms::ThreedPanel>("Str_Entm");
    if (dlPair) {
        c.Widget("R_Form").show();
        c.Widget("L_Form").show();
        strEntm.SetCaption("Enantiomers");
    } else {
        c.Widget("R_Form").hide();
        c.Widget("L_Form").hide();
        strEntm.SetCaption("Sterio Pair");
    }
    strEntm.show();
    c.Widget("Mol_Name").hide();
    c.Widget("Image1").hide();
    auto& aaName = c.Get<forms::ThreedPanel>("AA_name");
    aaName.SetCaption(name);
    aaName.show();
    auto& lImg = c.Get<forms::ImageBox>("L_Img");
    auto& rImg = c.Get<forms::ImageBox>("R_Img");
    lImg.SetPicture(left);
    rImg.SetPicture(right);
    lImg.show();
    rImg.show();
}

void Form_Print::FillPicture(const QString& name, const QImage& picture) {
    const auto& c = controls_;
    for (const char* pairControl : {"R_Form", "L_Form", "AA_name", "Str_Entm", "L_Img", "R_Img"}) {
        c.Widget(pairControl).hide();
    }
    auto& image1 = c.Get<forms::ImageBox>("Image1");
    image1.SetPicture(picture);
    image1.show();
    auto& molName = c.Get<forms::ThreedPanel>("Mol_Name");
    molName.SetCaption(name);
    molName.show();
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
    if (!printing::PrintWidget(&window, target_)) {
        parts_.dialogs.MsgBox(&parts_.window, QString::fromLatin1(kPrintFailedMessage),
                              forms::MsgButtons::Ok, forms::MsgIcon::None,
                              QString::fromLatin1(kProgramTitle));
    }
}

void PrintCommand::PrImg_Click() {
    parts_.P_Clr_Holder.hide();
    Form_Print& form = printWindow();
    const auto& m = parts_.model;
    switch (m.Display.ViewMode) {
    case 1:
        form.FillPair(m.Flags.DLPairOn == 1, parts_.moleculeName(), parts_.leftImage(),
                      parts_.rightImage());
        print(form.Client());
        break;
    case 0:
        form.FillPicture(parts_.moleculeName(), parts_.picture1());
        print(form.Client());
        break;
    case 2:
        if (QWidget* w = parts_.ramachandranWindow ? parts_.ramachandranWindow() : nullptr) {
            auto* plot = qobject_cast<forms::FormWindow*>(w);
            print(plot != nullptr ? plot->Client() : *w);
        }
        break;
    default:
        break;
    }
}

} // namespace lvx::viewer
