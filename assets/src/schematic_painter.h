// Paints a schematic model: its balls, bonds and arrows sorted far to near,
// fading with depth towards the background, then its labels on top.
#pragma once

#include "assets/schematic_models.h"

#include <QImage>
#include <QSize>

namespace lvx::assets::detail {

// Model point to picture: view = turn(scale * model), then the engine's fit.
struct SchematicProjection {
    geom::Rigid Turn;
    double Scale = 1.0;
    Point3 ViewCentre;
    double PixelsPerViewUnit = 1.0;
    double HalfWidth = 0.0;
    double HalfHeight = 0.0;

    // Pixels in X and Y; Z grows away from the viewer.
    Point3 Apply(Point3 model) const;
    double PixelsPerAngstrom() const { return Scale * PixelsPerViewUnit; }
};

QImage PaintSchematic(const SchematicModel& model, const SchematicProjection& projection,
                      QSize size, bool whiteBackground);

} // namespace lvx::assets::detail
