#include "lorvane/placement.h"

#include "lorvane/geometry.h"
#include "lorvane/parse.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lvx {

namespace {

constexpr std::size_t kPlacedRecordWidth = 54;
constexpr std::size_t kCoordinateFieldWidth = 8;

std::string rightAligned(std::string_view text, std::size_t width) {
    std::string out;
    if (text.size() < width) {
        out.assign(width - text.size(), ' ');
    }
    out.append(text.substr(0, width));
    return out;
}

std::string stripTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos) {
        return text;
    }
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace

void RotateX(double angle, Point3& p) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double y = c * p.Y - s * p.Z;
    const double z = s * p.Y + c * p.Z;
    p.Y = y;
    p.Z = z;
}

void RotateY(double angle, Point3& p) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double x = c * p.X + s * p.Z;
    const double z = -s * p.X + c * p.Z;
    p.X = x;
    p.Z = z;
}

void RotateZ(double angle, Point3& p) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double x = c * p.X - s * p.Y;
    const double y = s * p.X + c * p.Y;
    p.X = x;
    p.Y = y;
}

std::string Com2Pnt(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c == ',') {
            c = '.';
        }
    }
    return out;
}

Point3 PlaceAtomPosition(PlaceFrame& frame, double p1, double p2, double p3) {
    Point3& a = frame.RefAtomA;
    Point3& b = frame.RefAtomB;
    Point3& c = frame.RefAtomC;

    const Point3 origin = b;
    for (Point3* p : {&b, &c, &a}) {
        *p = *p - origin;
    }

    // The one-argument arctangent is kept on purpose: the build table's
    // angles and torsions are written for the sign cases it produces.
    const double halfPi = geom::kPi / 2.0;
    const double alpha = std::fabs(c.Z) < kPlaceZeroTest ? 0.0 : std::atan(c.Y / c.Z);
    RotateX(alpha, c);
    RotateX(alpha, b);
    RotateX(alpha, a);

    double beta = 0.0;
    if (std::fabs(c.X) >= kPlaceZeroTest) {
        // C straight above or below B along x: the arctangent's limit.
        beta = c.Z == 0.0 ? std::copysign(halfPi, c.X) : std::atan(c.X / c.Z);
    }
    RotateY(-beta, c);
    RotateY(-beta, a);

    const double angle = (p2 - 90.0) * geom::kPlaceRadPerDeg;
    Point3 d;
    d.Z = c.Z + p3 * std::sin(angle);

    double gamma = 0.0;
    if (a.X != 0.0) {
        gamma = std::atan(a.Y / a.X);
    } else if (a.Y != 0.0) {
        gamma = std::copysign(halfPi, a.Y);
    }

    const double r = p3 * std::cos(angle);
    const double t = p1 * geom::kPlaceRadPerDeg;
    d.X = r * std::cos(t);
    d.Y = r * std::sin(t);

    RotateZ(gamma, d);
    RotateY(beta, d);
    RotateX(-alpha, d);

    d = d + origin;
    frame.PlacedAtom = d;
    return d;
}

std::string SingleText(double value) {
    const float single = toSingle(value);
    if (single == 0.0f) {
        return "0";
    }
    std::array<char, 128> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), single,
                                std::chars_format::general, 7);
    std::string text(buffer.data(), result.ptr);
    if (text.find('e') == std::string::npos) {
        return text;
    }
    // Record columns cannot hold an exponent: write the same seven digits in
    // fixed form instead.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(single))));
    const int decimals = exponent < 6 ? 6 - exponent : 0;
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), single,
                           std::chars_format::fixed, decimals);
    return stripTrailingZeros(std::string(buffer.data(), result.ptr));
}

std::string PlacedCoordinateText(double value, CoordAxis axis) {
    const std::size_t width = axis == CoordAxis::Z && value >= 0.0 ? 5 : 6;
    std::string text = SingleText(value);
    if (text.size() > width) {
        text.resize(width);
    }
    return text;
}

std::string PlacedAtomRecord(std::string_view name, const Point3& position,
                             std::string_view residue) {
    std::string name3(name.substr(0, 3));
    name3.resize(3, ' ');
    std::string residue3(residue.substr(0, 3));
    residue3.resize(3, ' ');
    std::string record = "ATOM     13  ";
    record += name3;
    record += ' ';
    record += residue3;
    record += "     1    ";
    record += rightAligned(PlacedCoordinateText(position.X, CoordAxis::X), kCoordinateFieldWidth);
    record += rightAligned(PlacedCoordinateText(position.Y, CoordAxis::Y), kCoordinateFieldWidth);
    record += rightAligned(PlacedCoordinateText(position.Z, CoordAxis::Z), kCoordinateFieldWidth);
    record.resize(kPlacedRecordWidth, ' ');
    return record;
}

void AppendRecord(std::string& molText, std::string_view record) {
    // Normally one blank, the 55th column of the record that was last; a text
    // that already ends on a record boundary needs none.
    const std::size_t stride = static_cast<std::size_t>(kRecordStride);
    while (molText.size() % stride != 0) {
        molText.push_back(' ');
    }
    molText.append(record);
}

void PlaceAtom(MoleculeModel& m, ViewHost& host, double p1, double p2, double p3,
               std::string_view name, std::string_view residue) {
    PlaceAtomPosition(m.Place, p1, p2, p3);
    PrepareNewMolecule(m, host);
    m.Text.NewRecord = PlacedAtomRecord(name, m.Place.PlacedAtom, residue);
    AppendRecord(m.Text.MolText, m.Text.NewRecord);
    m.Flags.MolReady = 1;
    LoadMolecule(m, host);
    host.ResetButton();
    host.RefreshPicture();
}

} // namespace lvx
