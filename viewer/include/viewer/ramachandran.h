// The Ramachandran window and the command that draws into it: the four
// quadrant boxes with their region maps, the axes, the legend and the hover
// help that names the conformation regions.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/ramachandran_plot.h"
#include "lvxplatform/forms.h"
#include "viewer/picture_canvas.h"

#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace lvx::viewer {

// The window's place (twips), taken when it is made and again after every
// resize; the user may move it. Its client area has a fixed size, the frame
// around it is the window system's.
inline constexpr int kRamachandranLeftTwips = 1680;
inline constexpr int kRamachandranTopTwips = 60;

inline constexpr const char* kPlotTitle = "Ramachandran Plot";

// The help groups, each shown and hidden as a whole.
enum class HelpGroup : std::uint8_t {
    CollagenHelix,
    AntiparallelSheet,
    ParallelSheet,
    Helix310,
    RightHandedAlpha,
    FullyExtendedChain,
    LeftHandedAlpha,
};
inline constexpr std::size_t kHelpGroupCount = 7;

// A spot of a box, in its pixels, bounds included.
struct HoverSpot {
    int box;
    int left, right, top, bottom;
    HelpGroup group;
    bool Contains(float x, float y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
};

// The groups a box hides, when shown, before it looks at its own spots.
struct BoxHover {
    std::array<HelpGroup, 3> hideFirst;
    std::size_t hideCount;
};

std::span<const HoverSpot> HoverSpots();
const BoxHover& BoxHoverOf(int box);
std::span<const forms::ControlSpec> RamachandranLayout();
// The inner size of a quadrant box, in pixels: the size of its region map.
QSize RamachandranBoxSize();

// The controls of the Ramachandran window, one member per row of its layout.
struct RamachandranControls {
    forms::ThreedFrame* RamPlt_H = nullptr;
    forms::ImageBox* LVX_Icon = nullptr;
    // The legend's lines and the Greek letters in their gaps.
    std::array<forms::Label*, 3> Label1{};
    std::array<forms::Label*, 3> Label5{};
    forms::Label* Label4 = nullptr; // Label4(3), the one member of its array
    std::array<forms::Label*, 4> Label6{};
    std::array<forms::PictureBox*, kRamachandranBoxes> Area{};
    forms::LineShape* Line3 = nullptr;
    forms::LineShape* Line4 = nullptr;
    std::array<forms::Label*, 10> Degrs{};
    forms::Label* Label10 = nullptr;
    forms::Label* Label11 = nullptr;
    forms::Label* Label8 = nullptr;
    forms::Label* Label9 = nullptr;
    // The hover help.
    forms::Label* Collag = nullptr;
    forms::LineShape* CoLn = nullptr;
    std::array<forms::Label*, 6> b_sheet{};
    std::array<forms::Label*, 4> R_Alf{};
    forms::Label* FEC = nullptr;
    std::array<forms::Label*, 3> L_Alf{};

    // Every label of the window.
    std::vector<forms::Label*> Labels() const;
};

class Ramachandran : public forms::FormWindow {
    Q_OBJECT
public:
    // maps: ram(0) to ram(2), the design pictures of Area(0), Area(1) and
    // Area(3) at the boxes' size, restored into them by every plot.
    explicit Ramachandran(const std::array<QImage, 3>& maps);
    ~Ramachandran() override;

    const RamachandranControls& Ui() const { return ui_; }
    forms::PictureBox& AreaBox(int index) const;
    PictureCanvas& Area(int index) const;
    std::array<Canvas*, kRamachandranBoxes> Areas() const;

    // The caption of the frame RamPlt_H: the plot's title.
    QString PlotTitle() const;
    void SetPlotTitle(const QString& title);

    // The boxes take their region maps back (Area(2) its plain back colour):
    // the dots of an earlier plot are gone.
    void RestorePictures();

    bool GroupShown(HelpGroup group) const;
    // The labels of a help group; the first one tells whether it is shown.
    std::vector<QWidget*> GroupLabels(HelpGroup group) const;

    // Events
    void Area_MouseMove(int index, int button, int shift, float x, float y);
    void RamPlt_H_MouseMove();

private:
    void showGroup(HelpGroup group, bool shown);

    const RamachandranControls ui_;
    std::array<std::unique_ptr<PictureCanvas>, kRamachandranBoxes> canvases_;
};

// The Ramachandran command of the main window. It owns the window, which it
// creates at the first command and again after the user has closed it, and
// the region maps, made once at the first command.
class RamachandranCommand {
public:
    // hidePanels closes the main window's floating option panels.
    RamachandranCommand(MoleculeModel& model, ViewHost& host, std::function<void()> hidePanels);
    ~RamachandranCommand();
    RamachandranCommand(const RamachandranCommand&) = delete;
    RamachandranCommand& operator=(const RamachandranCommand&) = delete;

    void RCDP_Click();
    void DrawRamachandranPlot();
    // The molecule lists hide the window on every template choice.
    void Hide();

    // The window while it is loaded (shown or hidden), else null.
    Ramachandran* Window() const;
    // On the screen: shown and not minimised.
    bool Shown() const;
    bool MapsMade() const { return maps_.has_value(); }
    // The values of the last plot.
    const RamachandranPlot& LastPlot() const { return plot_; }

private:
    Ramachandran& window();

    MoleculeModel& model_;
    ViewHost& host_;
    std::function<void()> hidePanels_;
    std::optional<std::array<QImage, 3>> maps_;
    std::unique_ptr<Ramachandran> window_;
    bool unloaded_ = false;
    RamachandranPlot plot_;
};

} // namespace lvx::viewer
