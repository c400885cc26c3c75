// A canvas that keeps its size and back colour and draws nothing: for running
// the engine's load and view routines for what they compute, when no one sees
// what they draw on the way.
#pragma once

#include "lorvane/canvas.h"

#include <optional>
#include <string>

namespace lvx {

class BlankCanvas final : public Canvas {
public:
    BlankCanvas(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Clear() override {}
    OleColour BackColour() const override { return back_; }
    void SetBackColour(OleColour colour) override { back_ = colour; }
    void Line(double, double, double, double, OleColour, int, LineStyle) override {}
    void Circle(double, double, double, OleColour, int, std::optional<OleColour>) override {}
    void Text(double, double, const std::string&, OleColour) override {}

private:
    int width_;
    int height_;
    OleColour back_ = 0;
};

} // namespace lvx
