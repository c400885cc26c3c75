#include "lorvane/transform.h"

#include "lorvane/geometry.h"
#include "lorvane/render.h"
#include "lorvane/view_control.h"

#include <cmath>

namespace lvx {

void FitMolecule(MoleculeModel& m) {
    Extents& e = m.Ext;
    double largest = 0.0;
    for (const double extent : {e.MaxX - e.MinX, e.MaxY - e.MinY, e.MaxZ - e.MinZ}) {
        if (extent >= largest) {
            largest = extent;
        }
    }
    // One atom, or all atoms at one point, has no size to fit: keep scale 1.
    // So does a size too small to divide by (a subnormal's inverse is not
    // finite) or one that is not a number.
    m.View.FitScale = std::isnormal(largest) ? 1.0 / largest : 1.0;
    e.MinX = e.MinX + (e.MaxX - e.MinX) / 2;
    e.MinY = e.MinY + (e.MaxY - e.MinY) / 2;
    e.MinZ = e.MinZ + (e.MaxZ - e.MinZ) / 2;
    m.View.ViewCentre = {e.MinX, e.MinY, e.MinZ};
}

void ProjectAndDraw(MoleculeModel& m, ViewHost& host) {
    ProjectView(m);
    DrawCurrentStyle(m, host);
}

void ProjectView(MoleculeModel& m) {
    AtomTable& at = m.Atoms;
    const int count = AtomLoopBound(at);
    for (int i = 1; i <= count; ++i) {
        const Point3 screen = ProjectPoint(m, {at.ViewX[i], at.ViewY[i], at.ViewZ[i]});
        at.ScreenX[i] = screen.X;
        at.ScreenY[i] = screen.Y;
    }
}

Point3 ProjectPoint(const MoleculeModel& m, Point3 view) {
    const ViewTransform& v = m.View;
    const double halfW = v.HalfWidth;
    const double halfH = v.HalfHeight;
    return {(((view.X - m.Ext.MinX) * v.FitScale) * halfW) + halfW + v.ShiftXTotal,
            (((view.Y - m.Ext.MinY) * v.FitScale) * halfH) + halfH + v.ShiftYTotal, view.Z};
}

void SetRotationMatrix(MoleculeModel& m) {
    ViewTransform& v = m.View;
    const double theta = v.RotAngle / (180.0 / geom::kPi);
    auto& r = v.TransformMatrix;
    double ux = 0.0, uy = 0.0, uz = 0.0;
    if (v.AxisX == 1) {
        ux = 1.0;
    } else if (v.AxisY == 1) {
        uy = 1.0;
    } else if (v.AxisZ == 1) {
        uz = 1.0;
    } else {
        // No axis chosen turns nothing (the window always keeps one chosen).
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                r[row][col] = row == col ? 1.0 : 0.0;
            }
        }
        return;
    }
    const geom::Rigid turn = geom::rotationRad({ux, uy, uz}, theta);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            r[row][col] = turn.r[row][col];
        }
    }
}

void TransformPoint(MoleculeModel& m) {
    Point3& p = m.Pick.WorkPt1;
    const Point3& centre = m.View.ViewCentre;
    const auto& r = m.View.TransformMatrix;
    const double dx = p.X - centre.X;
    const double dy = p.Y - centre.Y;
    const double dz = p.Z - centre.Z;
    p.X = r[0][0] * dx + r[0][1] * dy + r[0][2] * dz + centre.X;
    p.Y = r[1][0] * dx + r[1][1] * dy + r[1][2] * dz + centre.Y;
    p.Z = r[2][0] * dx + r[2][1] * dy + r[2][2] * dz + centre.Z;
}

void SetScaleMatrix(MoleculeModel& m) {
    auto& r = m.View.TransformMatrix;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            r[row][col] = row == col ? m.View.ZoomFactor : 0.0;
        }
    }
}

void RotateMolecule(MoleculeModel& m, ViewHost& host) {
    m.Pick.PickCount = 0;
    TurnView(m);
    ProjectAndDraw(m, host);
}

void TurnView(MoleculeModel& m) {
    SetRotationMatrix(m);
    TransformViewPoints(m);
}

void ResetView(MoleculeModel& m, ViewHost& host) {
    AtomTable& at = m.Atoms;
    const int count = AtomLoopBound(at);
    for (int i = 1; i <= count; ++i) {
        at.ViewX[i] = at.ModelX[i];
        at.ViewY[i] = at.ModelY[i];
        at.ViewZ[i] = at.ModelZ[i];
    }
    host.ResetViewBars();
    ProjectAndDraw(m, host);
    if (m.Flags.RedGreenOn == 1) {
        DrawRedGreenStereo(m, host);
    }
}

} // namespace lvx
