// "&Print" of the main window: one page of what the viewer shows, the
// molecule picture with its name, the stereo or D/L pair with its titles, or
// the Ramachandran window. The first two are laid out on Form_Print, a window
// that is filled but never shown, and fill the printable width.
#pragma once

#include "lorvane/model.h"
#include "lvxplatform/forms.h"
#include "lvxplatform/printing.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <span>

class QWidget;

namespace lvx::viewer {

inline constexpr const char* kPrintFailedMessage =
    "Could'nt print.\nCheck if the Printer is installed properly.";
inline constexpr const char* kNothingToPrintMessage = "There is nothing to print.";

// The page "&Print" makes of what the viewer shows.
enum class PrintedPage { Picture, Pair, Plot };

inline constexpr forms::WindowSpec kPrintWindow{
    .caption = "Form_Print",
    .clientWidthTwips = 6615,
    .clientHeightTwips = 6690,
    .backColour = forms::Rgb(227, 223, 247),
    .font = {"Arial", 8.25},
    .titleBar = true,
    .maximiseButton = false,
};

std::span<const forms::ControlSpec> PrintLayout();

// The controls of Form_Print, one member per row of PrintLayout().
struct PrintControls {
    forms::ImageBox* LVX_Icon = nullptr;
    forms::ThreedPanel* Mol_Name = nullptr;
    forms::ImageBox* Image1 = nullptr;
    forms::ThreedPanel* Str_Entm = nullptr;
    forms::ThreedPanel* L_Form = nullptr;
    forms::ThreedPanel* R_Form = nullptr;
    forms::ImageBox* L_Img = nullptr;
    forms::ImageBox* R_Img = nullptr;
    forms::ThreedPanel* AA_name = nullptr;
};

class Form_Print : public forms::FormWindow {
    Q_OBJECT
public:
    // icon: the main window's icon, which the window takes as its own.
    explicit Form_Print(const QIcon& icon);

    const PrintControls& Ui() const { return ui_; }

    // A pair page: the two pictures, the molecule's name and, for the D/L
    // pair, the form labels and the title "Enantiomers" (else "Sterio Pair").
    void FillPair(bool dlPair, const QString& name, const QImage& left, const QImage& right);
    // A picture page: the molecule as drawn and its name.
    void FillPicture(const QString& name, const QImage& picture);

private:
    const PrintControls ui_;
};

class PrintCommand {
public:
    struct Parts {
        MoleculeModel& model;
        forms::Dialogs& dialogs;
        // The main window: the parent of the box and the icon of Form_Print.
        QWidget& window;
        // The colour palette, the one floating panel printing closes.
        QWidget& P_Clr_Holder;
        // The molecule's name, the main window's caption without its prefix.
        std::function<QString()> moleculeName;
        std::function<QImage()> picture1;
        // The pictures of the main window's pair images.
        std::function<QImage()> leftImage;
        std::function<QImage()> rightImage;
        // The Ramachandran window while it is on the screen (shown and not
        // minimised), else null.
        std::function<QWidget*()> ramachandranWindow;
    };

    explicit PrintCommand(Parts parts);
    ~PrintCommand();
    PrintCommand(const PrintCommand&) = delete;
    PrintCommand& operator=(const PrintCommand&) = delete;

    void PrImg_Click();
    // The view mode's page, but the main window's picture or pair in place of
    // a plot whose window is no longer on the screen.
    PrintedPage ShownPage() const;

    // Loaded by the first print, else null.
    Form_Print* PrintWindow() const { return form_.get(); }
    // Where the pages go: the default printer unless a test chose a PDF file.
    void SetTarget(printing::PrintTarget target) { target_ = std::move(target); }
    const printing::PrintTarget& Target() const { return target_; }

private:
    Form_Print& printWindow();
    void print(QWidget& window);
    void tell(const char* message);

    Parts parts_;
    printing::PrintTarget target_;
    std::unique_ptr<Form_Print> form_;
};

} // namespace lvx::viewer
