// The mouse on the picture, the axis buttons, auto-rotation, zoom, pan, the
// size buttons and Reset.
#include "viewer/lorvane.h"

#include "lorvane/render.h"
#include "lorvane/transform.h"
#include "viewer/program.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace lvx::viewer {

using forms::Look;

namespace {

// A number as the original printed it: a blank or minus sign, the digits and
// a trailing blank.
std::string printedNumber(int value) {
    std::string s = value < 0 ? "-" : " ";
    s += std::to_string(std::abs(value));
    s += ' ';
    return s;
}

// Shift totals saturate instead of wrapping past the 16-bit range.
std::int16_t addClamped(std::int16_t total, std::int16_t step) {
    const int sum = total + step;
    if (sum > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    if (sum < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    return static_cast<std::int16_t>(sum);
}

} // namespace

// --- Mouse ----------------------------------------------------------------------

void Lorvane::Picture1_Click() {
    model_->Flags.MolReady = 1;
}

void Lorvane::Picture1_DblClick() {
    BMusic_Click();
}

void Lorvane::Picture1_MouseDown(int /*button*/, int /*shift*/, float x, float y) {
    auto& m = *model_;
    auto& p = m.Pick;
    auto& a = m.Atoms;
    p.PressX = x;
    p.PressY = y;
    p.SavedAxisX = p.SavedAxisY = p.SavedAxisZ = 0;
    if (m.View.AxisX == 1) {
        p.SavedAxisX = 1;
    }
    if (m.View.AxisY == 1) {
        p.SavedAxisY = 1;
    }
    if (m.View.AxisZ == 1) {
        p.SavedAxisZ = 1;
    }
    Canvas& canvas = Picture1();
    for (int i = 1; i <= a.AtomCount; ++i) {
        const float xi = static_cast<float>(std::floor(a.ScreenX[i]));
        const float yi = static_cast<float>(std::floor(a.ScreenY[i]));
        if (!(x - 3.0f <= xi && xi <= x + 3.0f && y - 3.0f <= yi && yi <= y + 3.0f)) {
            continue;
        }
        const std::string label = a.AtomName[i] + printedNumber(a.ResNum[i]) + printedNumber(i);
        canvas.Text(a.ScreenX[i], a.ScreenY[i], label, rgbColour(255, 255, 255));
        const Point3 model{a.ModelX[i], a.ModelY[i], a.ModelZ[i]};
        const auto atom = static_cast<std::int16_t>(i);
        switch (p.PickCount) {
        case 0:
            p.WorkPt1 = model;
            p.PickAtom1 = atom;
            p.PickCount = 1;
            break;
        case 1:
            p.WorkPt2 = model;
            p.PickAtom2 = atom;
            p.PickCount = 2;
            break;
        case 2:
            p.WorkPt3 = model;
            p.PickAtom3 = atom;
            p.PickCount = 3;
            break;
        default:
            p.WorkPt4 = model;
            p.PickAtom4 = atom;
            p.PickCount = 0;
            break;
        }
    }
}

void Lorvane::Picture1_MouseMove(int button, int /*shift*/, float x, float y) {
    auto& m = *model_;
    if (!anyPanelOpen()) {
        setPointer(forms::MousePointer::Crosshair);
    }
    if (m.Flags.MolReady != 1 || button != forms::kRightButton) {
        return;
    }
    auto& v = m.View;
    const float w = static_cast<float>(picture1_->ScaleWidth());
    const float h = static_cast<float>(picture1_->ScaleHeight());
    v.RotAngle = (m.Pick.PressY - y) * (360.0f / (w * 25.0f));
    v.AxisX = 1;
    v.AxisY = 0;
    v.AxisZ = 0;
    RotateMolecule(m, *this);
    v.RotAngle = (x - m.Pick.PressX) * (360.0f / (h * 25.0f));
    v.AxisY = 1;
    v.AxisX = 0;
    v.AxisZ = 0;
    RotateMolecule(m, *this);
    if (m.Flags.StereoOn == 1) {
        DrawStereoPair(m, *this);
    }
    if (m.Flags.RedGreenOn == 1) {
        DrawRedGreenStereo(m, *this);
    }
}

void Lorvane::Picture1_MouseUp() {
    auto& p = model_->Pick;
    auto& v = model_->View;
    if (p.SavedAxisX == 1) {
        p.SavedAxisY = 0;
        p.SavedAxisZ = 0;
    }
    if (p.SavedAxisY == 1) {
        p.SavedAxisX = 0;
        p.SavedAxisZ = 0;
    }
    if (p.SavedAxisZ == 1) {
        p.SavedAxisY = 0;
        p.SavedAxisX = 0;
    }
    v.AxisX = p.SavedAxisX;
    v.AxisY = p.SavedAxisY;
    v.AxisZ = p.SavedAxisZ;
}

void Lorvane::X_Tag_Click(int index) {
    BMusic_Click();
    if (index < 0 || index > 2) {
        return;
    }
    auto& v = model_->View;
    v.AxisX = index == 0 ? 1 : 0;
    v.AxisY = index == 1 ? 1 : 0;
    v.AxisZ = index == 2 ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        X_Tag_[i]->SetLook(i == index ? Look::Pressed : Look::Raised);
    }
}

// --- Auto-rotation ----------------------------------------------------------------

void Lorvane::P_Auto_Rotate_Click() {
    auto& m = *model_;
    BMusic_Click();
    if (m.Flags.MolReady != 1) {
        beep();
        return;
    }
    if (m.View.AutoRotate != 1) {
        timer1_.start();
        m.View.AutoRotate = 1;
        P_Auto_Rotate_->SetLook(Look::Pressed);
        if (VScroll1_->Value() == 1 && m.Animation.Recording != 0) {
            VScroll1_->SetValue(2);
        }
    } else {
        timer1_.stop();
        m.View.AutoRotate = 0;
        P_Auto_Rotate_->SetLook(Look::Flat);
    }
}

void Lorvane::Timer1_Timer() {
    QCoreApplication::processEvents();
    if (program_.Ended() || model_->View.AutoRotate != 1) {
        return;
    }
    AutoRotateStep();
    overlayTail();
}

void Lorvane::Rt_speed_Change() {
    timer1_.setInterval(Rt_speed_->Value());
}

void Lorvane::VScroll1_Change() {
    BMusic_Click();
    if (model_->Flags.MolReady == 1) {
        VScroll1_Scroll();
        overlayTail();
    } else {
        beep();
    }
}

void Lorvane::VScroll1_Scroll() {
    model_->View.RotDirection = static_cast<std::int16_t>(-VScroll1_->Value());
    AutoRotateStep();
}

void Lorvane::AutoRotateStep() {
    auto& m = *model_;
    auto& v = m.View;
    if (v.RotDirection == -360) {
        VScroll1_->SetValue(1);
    }
    if (std::abs(v.RotDirection) > std::abs(v.RotDirectionPrev)) {
        v.RotDirection = static_cast<std::int16_t>(-v.RotDirection);
    }
    v.RotAngle = v.RotDirection > 0 ? 10.0 : v.RotDirection < 0 ? -10.0 : 0.0;
    RotateMolecule(m, *this);
    v.RotDirectionPrev = v.RotDirection;
}

// --- Zoom and pan -----------------------------------------------------------------

void Lorvane::VS_Size_Change() {
    BMusic_Click();
    if (model_->Flags.MolReady == 1) {
        VS_Size_Scroll();
        overlayTail();
    } else {
        beep();
    }
}

void Lorvane::VS_Size_Scroll() {
    model_->View.SizeValue = -VS_Size_->Value();
    ZoomMolecule();
}

void Lorvane::ZoomMolecule() {
    auto& m = *model_;
    auto& v = m.View;
    if (std::fabs(v.SizePrev) < std::fabs(v.SizeValue)) {
        v.SizeValue = -v.SizeValue;
    }
    v.ZoomFactor = v.SizeValue < 0 ? 0.9 : v.SizeValue > 0 ? 1.1 : 1.0;
    SetScaleMatrix(m);
    v.SizePrev = v.SizeValue;
    auto& a = m.Atoms;
    for (int i = 1; i <= a.AtomCount; ++i) {
        m.Pick.WorkPt1 = {a.ViewX[i], a.ViewY[i], a.ViewZ[i]};
        TransformPoint(m);
        a.ViewX[i] = m.Pick.WorkPt1.X;
        a.ViewY[i] = m.Pick.WorkPt1.Y;
        a.ViewZ[i] = m.Pick.WorkPt1.Z;
    }
    ProjectAndDraw(m, *this);
}

void Lorvane::X_TRANS_Change() {
    BMusic_Click();
    if (model_->Flags.MolReady == 1) {
        X_TRANS_Scroll();
        overlayTail();
    } else {
        beep();
    }
}

void Lorvane::X_TRANS_Scroll() {
    TranslateX();
}

void Lorvane::Y_TRANS_Change() {
    BMusic_Click();
    if (model_->Flags.MolReady == 1) {
        Y_TRANS_Scroll();
        overlayTail();
    } else {
        beep();
    }
}

void Lorvane::Y_TRANS_Scroll() {
    TranslateY();
}

void Lorvane::TranslateX() {
    auto& m = *model_;
    auto& v = m.View;
    v.ShiftX = static_cast<std::int16_t>(X_TRANS_->Value());
    if (std::abs(v.ShiftX) < std::abs(v.ShiftXPrev)) {
        v.ShiftX = static_cast<std::int16_t>(-v.ShiftX);
    }
    for (int i = 1; i <= m.Atoms.AtomCount; ++i) {
        m.Atoms.ScreenX[i] += v.ShiftX;
    }
    v.ShiftXTotal = addClamped(v.ShiftXTotal, v.ShiftX);
    redrawWithoutProjection();
    v.ShiftXPrev = v.ShiftX;
}

void Lorvane::TranslateY() {
    auto& m = *model_;
    auto& v = m.View;
    v.ShiftY = static_cast<std::int16_t>(Y_TRANS_->Value());
    if (std::abs(v.ShiftY) < std::abs(v.ShiftYPrev)) {
        v.ShiftY = static_cast<std::int16_t>(-v.ShiftY);
    }
    for (int i = 1; i <= m.Atoms.AtomCount; ++i) {
        m.Atoms.ScreenY[i] += v.ShiftY;
    }
    v.ShiftYTotal = addClamped(v.ShiftYTotal, v.ShiftY);
    redrawWithoutProjection();
    v.ShiftYPrev = v.ShiftY;
}

// --- Sizes and Reset ----------------------------------------------------------------

void Lorvane::Sz_Balls_MouseDown(int index, int button) {
    auto& m = *model_;
    BMusic_Click();
    if (button != forms::kLeftButton) {
        return;
    }
    if (m.Flags.MolReady != 1) {
        beep();
        return;
    }
    auto& d = m.Display;
    const bool planes = m.Flags.PlanesOn == 1 || m.Flags.PlanesOnly == 1;
    auto up = [](std::int16_t& value) {
        if (value < 6) {
            ++value;
        }
    };
    auto down = [](std::int16_t& value) {
        if (value >= 2) {
            --value;
        }
    };
    switch (index) {
    case 0:
        if (m.Flags.BallsOn == 1) {
            up(d.BallSize);
        }
        break;
    case 1:
        if (m.Flags.BallsOn == 1) {
            down(d.BallSize);
        }
        break;
    case 2:
        up(d.LineWidth);
        break;
    case 3:
        down(d.LineWidth);
        break;
    case 4:
        if (planes) {
            up(d.PlaneWidth);
        }
        break;
    case 5:
        if (planes) {
            down(d.PlaneWidth);
        }
        break;
    default:
        break;
    }
    redrawWithoutProjection();
    overlayTail();
}

void Lorvane::Bt3_Reset_Click() {
    auto& m = *model_;
    if (m.Flags.MolReady != 1) {
        beep();
        return;
    }
    auto& v = m.View;
    v.SizeValue = 0;
    v.ZoomFactor = 1.0;
    v.RotDirection = 0;
    v.ShiftXTotal = 0;
    v.ShiftYTotal = 0;
    m.Display.BallSize = 3;
    m.Display.LineWidth = 1;
    m.Display.PlaneWidth = 1;
    v.AutoRotate = 0;
    P_Auto_Rotate_->SetLook(Look::Flat);
    Rt_speed_->SetValue(200);
    Rt_speed_Change();
    Picture1().SetBackColour(rgbColour(0, 0, 0));
    Picture1().ResetPicture(kNoBackgroundPicture);
    ResetView(m, *this);
}

// --- Shared tails --------------------------------------------------------------------

void Lorvane::redrawWithoutProjection() {
    auto& m = *model_;
    if (m.Flags.CaTraceOn == 0) {
        DrawMolecule(m, *this);
    }
    if (m.Flags.CaTraceOn == 1) {
        DrawCaTrace(m, *this);
    }
    if (m.Flags.PlanesOn == 1) {
        DrawPeptidePlanes(m, *this);
    }
}

void Lorvane::overlayTail() {
    auto& m = *model_;
    if (m.Flags.StereoOn == 1) {
        DrawStereoPair(m, *this);
    }
    if (m.Flags.DLPairOn == 1) {
        DrawDLPair(m, *this);
    }
    if (m.Flags.RedGreenOn == 1) {
        DrawRedGreenStereo(m, *this);
    }
}

} // namespace lvx::viewer
