#include "lorvane/geometry.h"

namespace lvx::geom {

double angleDeg(Point3 a, Point3 b, Point3 c) {
    const Point3 u = a - b;
    const Point3 v = c - b;
    double cosine = dot(u, v) / (length(u) * length(v));
    cosine = std::fmax(-1.0, std::fmin(1.0, cosine));
    return std::acos(cosine) / kRadPerDeg;
}

double torsionDeg(Point3 a, Point3 b, Point3 c, Point3 d) {
    const Point3 b0 = a - b;
    const Point3 axis = unit(c - b);
    const Point3 b2 = d - c;
    const Point3 v = b0 - dot(b0, axis) * axis;
    const Point3 w = b2 - dot(b2, axis) * axis;
    return std::atan2(dot(cross(axis, v), w), dot(v, w)) / kRadPerDeg;
}

Point3 place(Point3 a, Point3 b, Point3 c, double bondA, double angleDegrees,
             double torsionDegrees) {
    const double theta = angleDegrees * kRadPerDeg;
    const double phi = torsionDegrees * kRadPerDeg;
    const Point3 bc = unit(c - b);
    const Point3 n = unit(cross(b - a, bc));
    const Point3 m = cross(n, bc);
    const double dx = -bondA * std::cos(theta);
    const double dy = bondA * std::sin(theta) * std::cos(phi);
    const double dz = bondA * std::sin(theta) * std::sin(phi);
    return c + dx * bc + dy * m + dz * n;
}

double torsionForAnglesDeg(double acbDegrees, double bcdDegrees, double acdDegrees) {
    const double acb = acbDegrees * kRadPerDeg;
    const double bcd = bcdDegrees * kRadPerDeg;
    // The spherical law of cosines about the axis cb.
    double cosine = (std::cos(acdDegrees * kRadPerDeg) - std::cos(acb) * std::cos(bcd)) /
                    (std::sin(acb) * std::sin(bcd));
    cosine = std::fmax(-1.0, std::fmin(1.0, cosine));
    return std::acos(cosine) / kRadPerDeg;
}

Point3 Rigid::apply(Point3 p) const {
    return {r[0][0] * p.X + r[0][1] * p.Y + r[0][2] * p.Z + t.X,
            r[1][0] * p.X + r[1][1] * p.Y + r[1][2] * p.Z + t.Y,
            r[2][0] * p.X + r[2][1] * p.Y + r[2][2] * p.Z + t.Z};
}

Rigid rotation(Point3 axis, double angleDegrees) {
    return rotationRad(axis, angleDegrees * kRadPerDeg);
}

Rigid rotationRad(Point3 axis, double angleRadians) {
    const Point3 u = unit(axis);
    const double c = std::cos(angleRadians);
    const double s = std::sin(angleRadians);
    const double k = 1.0 - c;
    Rigid g;
    g.r = {{{c + u.X * u.X * k, u.X * u.Y * k - u.Z * s, u.X * u.Z * k + u.Y * s},
            {u.Y * u.X * k + u.Z * s, c + u.Y * u.Y * k, u.Y * u.Z * k - u.X * s},
            {u.Z * u.X * k - u.Y * s, u.Z * u.Y * k + u.X * s, c + u.Z * u.Z * k}}};
    return g;
}

Rigid translation(Point3 t) {
    Rigid g;
    g.t = t;
    return g;
}

Rigid compose(const Rigid& outer, const Rigid& inner) {
    Rigid g;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            g.r[i][j] = 0.0;
            for (int k = 0; k < 3; ++k) {
                g.r[i][j] += outer.r[i][k] * inner.r[k][j];
            }
        }
    }
    g.t = outer.apply(inner.t);
    return g;
}

namespace {

// Largest eigenvector of a symmetric 4x4 matrix by cyclic Jacobi sweeps.
std::array<double, 4> largestEigenvector(std::array<std::array<double, 4>, 4> a) {
    std::array<std::array<double, 4>, 4> v{};
    for (int i = 0; i < 4; ++i) {
        v[i][i] = 1.0;
    }
    for (int sweep = 0; sweep < 60; ++sweep) {
        double off = 0.0;
        for (int p = 0; p < 4; ++p) {
            for (int q = p + 1; q < 4; ++q) {
                off += a[p][q] * a[p][q];
            }
        }
        if (off < 1e-30) {
            break;
        }
        for (int p = 0; p < 4; ++p) {
            for (int q = p + 1; q < 4; ++q) {
                if (std::fabs(a[p][q]) < 1e-300) {
                    continue;
                }
                const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
                const double t =
                    (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                for (int k = 0; k < 4; ++k) {
                    const double akp = a[k][p];
                    const double akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < 4; ++k) {
                    const double apk = a[p][k];
                    const double aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                for (int k = 0; k < 4; ++k) {
                    const double vkp = v[k][p];
                    const double vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
        }
    }
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        if (a[i][i] > a[best][best]) {
            best = i;
        }
    }
    return {v[0][best], v[1][best], v[2][best], v[3][best]};
}

} // namespace

Rigid superpose(const std::vector<Point3>& mobile, const std::vector<Point3>& target) {
    const double n = static_cast<double>(mobile.size());
    Point3 cm, ct;
    for (std::size_t i = 0; i < mobile.size(); ++i) {
        cm = cm + mobile[i];
        ct = ct + target[i];
    }
    cm = (1.0 / n) * cm;
    ct = (1.0 / n) * ct;
    double s[3][3] = {};
    for (std::size_t i = 0; i < mobile.size(); ++i) {
        const Point3 a = mobile[i] - cm;
        const Point3 b = target[i] - ct;
        const double av[3] = {a.X, a.Y, a.Z};
        const double bv[3] = {b.X, b.Y, b.Z};
        for (int p = 0; p < 3; ++p) {
            for (int q = 0; q < 3; ++q) {
                s[p][q] += av[p] * bv[q];
            }
        }
    }
    // Horn's quaternion form of the orthogonal Procrustes problem.
    std::array<std::array<double, 4>, 4> k{};
    k[0][0] = s[0][0] + s[1][1] + s[2][2];
    k[0][1] = k[1][0] = s[1][2] - s[2][1];
    k[0][2] = k[2][0] = s[2][0] - s[0][2];
    k[0][3] = k[3][0] = s[0][1] - s[1][0];
    k[1][1] = s[0][0] - s[1][1] - s[2][2];
    k[1][2] = k[2][1] = s[0][1] + s[1][0];
    k[1][3] = k[3][1] = s[0][2] + s[2][0];
    k[2][2] = -s[0][0] + s[1][1] - s[2][2];
    k[2][3] = k[3][2] = s[1][2] + s[2][1];
    k[3][3] = -s[0][0] - s[1][1] + s[2][2];
    const auto q = largestEigenvector(k);
    const double w = q[0], x = q[1], y = q[2], z = q[3];
    Rigid g;
    g.r = {{{w * w + x * x - y * y - z * z, 2 * (x * y - w * z), 2 * (x * z + w * y)},
            {2 * (x * y + w * z), w * w - x * x + y * y - z * z, 2 * (y * z - w * x)},
            {2 * (x * z - w * y), 2 * (y * z + w * x), w * w - x * x - y * y + z * z}}};
    Rigid toOrigin = translation((-1.0) * cm);
    g = compose(g, toOrigin);
    g.t = g.t + ct;
    return g;
}

} // namespace lvx::geom
