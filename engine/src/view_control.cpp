#include "lorvane/view_control.h"

#include "lorvane/render.h"
#include "lorvane/transform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace lvx {

namespace {

// A number as a label prints it: a blank or minus sign, the digits and a
// trailing blank.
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

// The relative pan rule shared by both bars; screen is ScreenX or ScreenY.
void translate(MoleculeModel& m, ViewHost& host, int barValue, std::int16_t& shift,
               std::int16_t& shiftPrev, std::int16_t& shiftTotal, AtomArray<double>& screen) {
    shift = static_cast<std::int16_t>(barValue);
    if (std::abs(shift) < std::abs(shiftPrev)) {
        shift = static_cast<std::int16_t>(-shift);
    }
    // The screen points move by what the total moved, so a later projection,
    // which adds the total, draws them where they are now.
    const std::int16_t total = addClamped(shiftTotal, shift);
    const int moved = total - shiftTotal;
    const int count = AtomLoopBound(m.Atoms);
    for (int i = 1; i <= count; ++i) {
        screen[i] += moved;
    }
    shiftTotal = total;
    DrawCurrentStyle(m, host);
    shiftPrev = shift;
}

// The farthest atom from the centre of the view, in pixels of the picture. As
// a distance it holds in every turn of the view.
double farthestPixels(const MoleculeModel& m) {
    const AtomTable& a = m.Atoms;
    const Point3& c = m.View.ViewCentre;
    double farthest = 0.0;
    const int count = AtomLoopBound(a);
    for (int i = 1; i <= count; ++i) {
        const double r = std::hypot(a.ViewX[i] - c.X, a.ViewY[i] - c.Y, a.ViewZ[i] - c.Z);
        if (!(r <= farthest)) {
            farthest = r;
        }
    }
    const double half = std::max(m.View.HalfWidth, m.View.HalfHeight);
    return farthest * std::fabs(m.View.FitScale) * half;
}

// Whether scaling the view by factor keeps the molecule between the zoom
// limits; a step back towards them is always allowed.
bool zoomAllowed(const MoleculeModel& m, double factor) {
    if (factor == 1.0) {
        return true;
    }
    const double farthest = farthestPixels(m);
    if (farthest == 0.0) {
        return true;
    }
    const double next = farthest * factor;
    if (factor > 1.0) {
        return next <= kZoomLimitPixels;
    }
    return !(next < kZoomFloorPixels);
}

} // namespace

void DrawCurrentStyle(MoleculeModel& m, ViewHost& host) {
    if (m.Flags.CaTraceOn() == 0) {
        DrawMolecule(m, host);
    }
    if (m.Flags.CaTraceOn() == 1) {
        DrawCaTrace(m, host);
    }
    if (m.Flags.PlanesOn() == 1) {
        DrawPeptidePlanes(m, host);
    }
}

void TransformViewPoints(MoleculeModel& m) {
    AtomTable& a = m.Atoms;
    const int count = AtomLoopBound(a);
    for (int i = 1; i <= count; ++i) {
        m.Pick.WorkPt1 = {a.ViewX[i], a.ViewY[i], a.ViewZ[i]};
        TransformPoint(m);
        a.ViewX[i] = m.Pick.WorkPt1.X;
        a.ViewY[i] = m.Pick.WorkPt1.Y;
        a.ViewZ[i] = m.Pick.WorkPt1.Z;
    }
}

void PickAtomsAt(MoleculeModel& m, ViewHost& host, float x, float y) {
    PickState& p = m.Pick;
    const AtomTable& a = m.Atoms;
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
    Canvas& canvas = host.Picture1();
    const int count = AtomLoopBound(a);
    for (int i = 1; i <= count; ++i) {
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

void AutoRotateStep(MoleculeModel& m, ViewHost& host) {
    ViewTransform& v = m.View;
    if (v.RotDirection == -360) {
        host.SetDirectionBar(1);
    }
    if (std::abs(v.RotDirection) > std::abs(v.RotDirectionPrev)) {
        v.RotDirection = static_cast<std::int16_t>(-v.RotDirection);
    }
    v.RotAngle = v.RotDirection > 0 ? 10.0 : v.RotDirection < 0 ? -10.0 : 0.0;
    RotateMolecule(m, host);
    v.RotDirectionPrev = v.RotDirection;
}

void ZoomMolecule(MoleculeModel& m, ViewHost& host) {
    ViewTransform& v = m.View;
    if (std::fabs(v.SizePrev) < std::fabs(v.SizeValue)) {
        v.SizeValue = -v.SizeValue;
    }
    v.ZoomFactor = v.SizeValue < 0 ? 0.9 : v.SizeValue > 0 ? 1.1 : 1.0;
    const bool allowed = zoomAllowed(m, v.ZoomFactor);
    if (!allowed) {
        v.ZoomFactor = 1.0;
        host.Beep();
    }
    SetScaleMatrix(m);
    v.SizePrev = v.SizeValue;
    if (allowed) {
        TransformViewPoints(m);
    }
    ProjectAndDraw(m, host);
}

void TranslateX(MoleculeModel& m, ViewHost& host, int barValue) {
    ViewTransform& v = m.View;
    translate(m, host, barValue, v.ShiftX, v.ShiftXPrev, v.ShiftXTotal, m.Atoms.ScreenX);
}

void TranslateY(MoleculeModel& m, ViewHost& host, int barValue) {
    ViewTransform& v = m.View;
    translate(m, host, barValue, v.ShiftY, v.ShiftYPrev, v.ShiftYTotal, m.Atoms.ScreenY);
}

} // namespace lvx
