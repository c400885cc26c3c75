#include "lorvane/parse.h"

#include "lorvane/perception.h"
#include "lorvane/transform.h"

#include <charconv>
#include <cmath>
#include <string>

namespace lvx {

namespace {

constexpr double kCoordinateLimit = 1e8;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Columns are 1-based and inclusive; a record cut short yields what it has.
std::string_view columns(std::string_view record, std::size_t first, std::size_t width) {
    if (first - 1 >= record.size()) {
        return {};
    }
    return record.substr(first - 1, width);
}

bool startsWithAT(const std::string& record) {
    return record.size() >= 2 && record[0] == 'A' && record[1] == 'T';
}

} // namespace

double ReadCoordinate(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    bool hasSign = false;
    if (i < field.size() && field[i] == '+') {
        hasSign = true;
        ++i;
    }
    const std::size_t numberStart = i;
    if (!hasSign && i < field.size() && field[i] == '-') {
        ++i;
    }
    // Only a digit or a point may open the number: this keeps "inf" and "nan" out.
    if (i >= field.size() || !(isDigit(field[i]) || field[i] == '.')) {
        return 0.0;
    }
    // from_chars never looks at the locale, so a decimal comma setting cannot
    // change how a record reads.
    double value = 0.0;
    const char* begin = field.data() + numberStart;
    const auto [end, ec] = std::from_chars(begin, field.data() + field.size(), value);
    (void)end;
    // Eight columns of plain digits stay below 1e8; only an exponent reaches
    // further, and squares of such values would overflow the geometry.
    if (ec != std::errc() || !(std::fabs(value) < kCoordinateLimit)) {
        return 0.0;
    }
    return value;
}

std::int16_t ReadResidueNumber(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    int sign = 1;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        sign = field[i] == '-' ? -1 : 1;
        ++i;
    }
    int value = 0;
    while (i < field.size() && isDigit(field[i])) {
        value = value * 10 + (field[i] - '0');
        if (value > 32767) {
            value = 32767;
        }
        ++i;
    }
    return static_cast<std::int16_t>(sign * value);
}

void LoadMolecule(MoleculeModel& m, ViewHost& host) {
    Extents& ext = m.Ext;
    AtomTable& at = m.Atoms;
    ext.MaxX = ext.MaxY = ext.MaxZ = -10000.0;
    ext.MinX = ext.MinY = ext.MinZ = 10000.0;
    at.AtomCount = 0;
    m.Bonds.BondCount = 0;

    const std::string& text = m.Text.MolText;
    std::string& rec = m.Text.CurRecord;
    // The character position is a 16-bit count: past record 595 the next move
    // would leave its range, so the walk reads no further than that.
    std::int16_t position = 1;
    std::int16_t k = 0;
    rec = "AT";
    for (;;) {
        if (!startsWithAT(rec)) {
            break;
        }
        if (k >= kMaxRecords) {
            break;
        }
        ++k;
        if (k > 1) {
            position = static_cast<std::int16_t>(position + kRecordStride);
        }
        const auto start = static_cast<std::size_t>(position - 1);
        if (start < text.size()) {
            rec.assign(text, start, kRecordStride);
        } else {
            rec.clear();
        }
        if (!startsWithAT(rec)) {
            break;
        }
        at.AtomCount = static_cast<std::int16_t>(at.AtomCount + 1);
        at.RecordMap[k] = at.AtomCount;

        const std::string_view r(rec);
        at.AtomName[k] = columns(r, 12, 5);
        at.ResName[k] = columns(r, 18, 3);
        at.ResNum[k] = ReadResidueNumber(columns(r, 23, 4));
        const double x = ReadCoordinate(columns(r, 31, 8));
        const double y = ReadCoordinate(columns(r, 39, 8));
        const double z = ReadCoordinate(columns(r, 47, 8));
        at.ModelX[k] = x;
        at.ModelY[k] = y;
        at.ModelZ[k] = z;
        at.ViewX[k] = x;
        at.ViewY[k] = y;
        at.ViewZ[k] = z;

        if (x > ext.MaxX) {
            ext.MaxX = x;
        }
        if (x < ext.MinX) {
            ext.MinX = x;
        }
        if (y > ext.MaxY) {
            ext.MaxY = y;
        }
        if (y < ext.MinY) {
            ext.MinY = y;
        }
        if (z > ext.MaxZ) {
            ext.MaxZ = z;
        }
        if (z < ext.MinZ) {
            ext.MinZ = z;
        }
    }

    host.HideDriveList();
    FindBonds(m, host);
    FindHBonds(m, host);
    FitMolecule(m);
    ProjectAndDraw(m, host);
    m.Pick.PickAtom2 = 2;
}

void PrepareNewMolecule(MoleculeModel& m, ViewHost& host) {
    for (int k = 1; k <= m.Atoms.AtomCount; ++k) {
        m.Bonds.BondA[k] = 0;
        m.Bonds.BondB[k] = 0;
        m.HBonds.HBondA[k] = 0;
        m.HBonds.HBondB[k] = 0;
    }
    m.View.AutoRotate = 0;
    host.PrepareNewMoleculeControls();
    m.Flags.MolReady = 0;
}

} // namespace lvx
