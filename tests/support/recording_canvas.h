// A canvas that draws nothing and records every call, in order, for tests and
// benchmarks of the renderers and the projection.
#pragma once

#include "lorvane/canvas.h"
#include "lorvane/host.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lvx::test {

enum class CallKind { Clear, ResetPicture, Line, Circle, Text };

struct DrawCall {
    CallKind Kind = CallKind::Clear;
    double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
    double Radius = 0.0;
    OleColour Colour = 0;
    int Width = 0;
    LineStyle Style = LineStyle::Solid;
    std::optional<OleColour> Fill;
    std::string Label;
    // ResetPicture: the background picture asked for and the one shown.
    int RequestedPicture = kNoBackgroundPicture;
    int Picture = kNoBackgroundPicture;
};

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(int width = 360, int height = 360) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void Clear() override {
        DrawCall c;
        c.Kind = CallKind::Clear;
        c.Colour = back_;
        Calls.push_back(std::move(c));
    }
    // Only the indexes listed in AvailablePictures have a picture behind them.
    void ResetPicture(int bgrIndex) override {
        SelectPicture(bgrIndex);
        DrawCall c;
        c.Kind = CallKind::ResetPicture;
        c.Colour = back_;
        c.RequestedPicture = bgrIndex;
        c.Picture = PictureIndex();
        Calls.push_back(std::move(c));
    }
    OleColour BackColour() const override { return back_; }
    void SetBackColour(OleColour colour) override { back_ = colour; }

    void Line(double x1, double y1, double x2, double y2, OleColour colour, int width,
              LineStyle style) override {
        DrawCall c;
        c.Kind = CallKind::Line;
        c.X1 = x1;
        c.Y1 = y1;
        c.X2 = x2;
        c.Y2 = y2;
        c.Colour = colour;
        c.Width = width;
        c.Style = style;
        Calls.push_back(std::move(c));
    }
    void Circle(double cx, double cy, double radius, OleColour outline, int width,
                std::optional<OleColour> fill) override {
        DrawCall c;
        c.Kind = CallKind::Circle;
        c.X1 = cx;
        c.Y1 = cy;
        c.Radius = radius;
        c.Colour = outline;
        c.Width = width;
        c.Fill = fill;
        Calls.push_back(std::move(c));
    }
    void Text(double x, double y, const std::string& text, OleColour colour) override {
        DrawCall c;
        c.Kind = CallKind::Text;
        c.X1 = x;
        c.Y1 = y;
        c.Colour = colour;
        c.Label = text;
        Calls.push_back(std::move(c));
    }

    std::size_t Count(CallKind kind) const {
        std::size_t n = 0;
        for (const DrawCall& c : Calls) {
            if (c.Kind == kind) {
                ++n;
            }
        }
        return n;
    }

    // What the picture shows now: the calls since the last Clear or
    // ResetPicture (all calls when there was none).
    std::vector<DrawCall> Image() const {
        std::size_t first = 0;
        for (std::size_t i = 0; i < Calls.size(); ++i) {
            if (Calls[i].Kind == CallKind::Clear || Calls[i].Kind == CallKind::ResetPicture) {
                first = i + 1;
            }
        }
        return {Calls.begin() + static_cast<std::ptrdiff_t>(first), Calls.end()};
    }

    std::vector<DrawCall> Only(CallKind kind) const {
        std::vector<DrawCall> out;
        for (const DrawCall& c : Calls) {
            if (c.Kind == kind) {
                out.push_back(c);
            }
        }
        return out;
    }

    std::vector<DrawCall> Calls;
    std::vector<int> AvailablePictures{0, 1, 2, 3, 4};

protected:
    bool HasBackgroundPicture(int index) const override {
        for (int available : AvailablePictures) {
            if (available == index) {
                return true;
            }
        }
        return false;
    }

private:
    int width_;
    int height_;
    OleColour back_ = 0;
};

// A host over a recording canvas that also records what the engine asks of
// the window's controls.
class RecordingHost : public ViewHost {
public:
    Canvas& Picture1() override { return Picture; }
    void HideDriveList() override { ++HideDriveListCalls; }
    void ClosePanels() override { ++ClosePanelsCalls; }
    void ResetViewBars() override { ++ResetViewBarsCalls; }
    // Records the value; OnDirectionBar stands in for the bar's change handler.
    void SetDirectionBar(int value) override {
        DirectionBarValues.push_back(value);
        if (OnDirectionBar) {
            OnDirectionBar(value);
        }
    }
    void Beep() override { ++BeepCalls; }
    void SetReadout(const std::string& text) override {
        Readout = text;
        ++SetReadoutCalls;
    }
    void PrepareNewMoleculeControls() override { ++PrepareControlsCalls; }
    void CopyPictureToLeftImage() override {
        LeftImage = Picture.Image();
        ++LeftImageCopies;
    }
    void CopyPictureToRightImage() override {
        RightImage = Picture.Image();
        ++RightImageCopies;
    }
    OleColour RedSwatchColour() override { return RedSwatch; }
    OleColour GreenSwatchColour() override { return GreenSwatch; }

    RecordingCanvas Picture;
    std::string Readout = "previous readout";
    int HideDriveListCalls = 0;
    int ClosePanelsCalls = 0;
    int ResetViewBarsCalls = 0;
    std::vector<int> DirectionBarValues;
    std::function<void(int)> OnDirectionBar;
    int BeepCalls = 0;
    int SetReadoutCalls = 0;
    int PrepareControlsCalls = 0;
    std::vector<DrawCall> LeftImage;
    std::vector<DrawCall> RightImage;
    int LeftImageCopies = 0;
    int RightImageCopies = 0;
    OleColour RedSwatch = rgbColour(255, 0, 0);
    OleColour GreenSwatch = rgbColour(0, 255, 0);
};

} // namespace lvx::test
