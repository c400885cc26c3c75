// The mouse on the picture, the axis buttons, auto-rotation, zoom, pan, the
// size buttons and Reset.
#include "viewer/lorvane.h"

#include "lorvane/render.h"
#include "lorvane/transform.h"
#include "lorvane/view_control.h"
#include "viewer/export.h"
#include "viewer/program.h"

#include <QCoreApplication>

#include <cstdint>

namespace lvx::viewer {

using forms::Look;

// --- Mouse ----------------------------------------------------------------------

void Lorvane::Picture1_Click() {
    model_->Flags.MolReady = 1;
}

void Lorvane::Picture1_DblClick() {
    BMusic_Click();
}

void Lorvane::Picture1_MouseDown(int /*button*/, int /*shift*/, float x, float y) {
    PickAtomsAt(*model_, *this, x, y);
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
    const float w = static_cast<float>(ui_.Picture1->ScaleWidth());
    const float h = static_cast<float>(ui_.Picture1->ScaleHeight());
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
    // A drag leaves the D/L pair as it was.
    RedrawShown(Repaint::None, {.StereoPair = true, .DLPair = false, .RedGreen = true});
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
        ui_.X_Tag[i]->SetLook(i == index ? Look::Pressed : Look::Raised);
    }
}

// --- Auto-rotation ----------------------------------------------------------------

void Lorvane::P_Auto_Rotate_Click() {
    auto& m = *model_;
    BMusic_Click();
    if (m.Flags.MolReady != 1) {
        Beep();
        return;
    }
    if (m.View.AutoRotate != 1) {
        timer1_.start();
        m.View.AutoRotate = 1;
        ui_.P_Auto_Rotate->SetLook(Look::Pressed);
        if (ui_.VScroll1->Value() == 1 && m.Animation.Recording == RecordingState::On) {
            ui_.VScroll1->SetValue(2);
        }
    } else {
        timer1_.stop();
        m.View.AutoRotate = 0;
        ui_.P_Auto_Rotate->SetLook(Look::Flat);
    }
}

void Lorvane::Timer1_Timer() {
    QCoreApplication::processEvents();
    if (program_.Ended() || model_->View.AutoRotate != 1) {
        return;
    }
    exports_->RecordingTick();
    AutoRotateStep(*model_, *this);
    RedrawShown(Repaint::None, kAllOverlays);
}

void Lorvane::Rt_speed_Change() {
    timer1_.setInterval(ui_.Rt_speed->Value());
}

void Lorvane::VScroll1_Change() {
    BMusic_Click();
    if (model_->Flags.MolReady == 1) {
        VScroll1_Scroll();
        RedrawShown(Repaint::None, kAllOverlays);
    } else {
        Beep();
    }
}

void Lorvane::VScroll1_Scroll() {
    model_->View.RotDirection = static_cast<std::int16_t>(-ui_.VScroll1->Value());
    AutoRotateStep(*model_, *this);
}

// --- Zoom and pan -----------------------------------------------------------------

void Lorvane::VS_Size_Change() {
    BMusic_Click();
    if (model_->Flags.MolReady == 1) {
        VS_Size_Scroll();
        RedrawShown(Repaint::None, kAllOverlays);
    } else {
        Beep();
    }
}

void Lorvane::VS_Size_Scroll() {
    model_->View.SizeValue = -ui_.VS_Size->Value();
    ZoomMolecule(*model_, *this);
}

void Lorvane::X_TRANS_Change() {
    BMusic_Click();
    if (model_->Flags.MolReady == 1) {
        X_TRANS_Scroll();
        RedrawShown(Repaint::None, kAllOverlays);
    } else {
        Beep();
    }
}

void Lorvane::X_TRANS_Scroll() {
    TranslateX(*model_, *this, ui_.X_TRANS->Value());
}

void Lorvane::Y_TRANS_Change() {
    BMusic_Click();
    if (model_->Flags.MolReady == 1) {
        Y_TRANS_Scroll();
        RedrawShown(Repaint::None, kAllOverlays);
    } else {
        Beep();
    }
}

void Lorvane::Y_TRANS_Scroll() {
    TranslateY(*model_, *this, ui_.Y_TRANS->Value());
}

// --- Sizes and Reset ----------------------------------------------------------------

void Lorvane::Sz_Balls_MouseDown(int index, int button) {
    auto& m = *model_;
    BMusic_Click();
    if (button != forms::kLeftButton) {
        return;
    }
    if (m.Flags.MolReady != 1) {
        Beep();
        return;
    }
    auto& d = m.Display;
    const bool planes = m.Flags.PlanesOn() == 1 || m.Flags.PlanesOnly() == 1;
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
        if (m.Flags.BallsOn() == 1) {
            up(d.BallSize);
        }
        break;
    case 1:
        if (m.Flags.BallsOn() == 1) {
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
    RedrawShown(Repaint::Style, kAllOverlays);
}

void Lorvane::Bt3_Reset_Click() {
    exports_->EndRecordingForNewView();
    auto& m = *model_;
    if (m.Flags.MolReady != 1) {
        Beep();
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
    ui_.P_Auto_Rotate->SetLook(Look::Flat);
    ui_.Rt_speed->SetValue(200);
    Rt_speed_Change();
    Picture1().SetBackColour(rgbColour(0, 0, 0));
    Picture1().ResetPicture(kNoBackgroundPicture);
    ResetView(m, *this);
}

} // namespace lvx::viewer
