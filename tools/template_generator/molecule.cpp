#include "molecule.h"

#include "lorvane/blank_canvas.h"
#include "lorvane/host.h"
#include "lorvane/parse.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <set>

namespace tplgen {

int Molecule::find(const std::string& name, int resNum) const {
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        if (atoms[i].name == name && atoms[i].resNum == resNum) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

double rounded(double v) {
    double r = std::round(v * 1000.0) / 1000.0;
    if (r == 0.0) {
        r = 0.0; // no "-0.000"
    }
    return r;
}

std::string record(const Atom& a, bool shifted) {
    char field[8];
    if (shifted) {
        std::snprintf(field, sizeof field, "  %-3s", a.resName.c_str());
    } else {
        std::snprintf(field, sizeof field, "%3s %c", a.resName.c_str(), a.chain);
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, "ATOM  %5d  %-3s %s%4d    %8.3f%8.3f%8.3f", a.serial,
                  a.name.c_str(), field, a.resNum, rounded(a.p.X), rounded(a.p.Y), rounded(a.p.Z));
    return buf;
}

} // namespace

std::string formatText(const Molecule& m, bool keepFinalBlank) {
    std::string text;
    for (std::size_t i = 0; i < m.atoms.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += record(m.atoms[i], m.shiftedResName);
    }
    if (keepFinalBlank) {
        text += ' ';
    }
    return text;
}

std::vector<Restraint> covalentRestraints(const Molecule& ideal, const RestraintWeights& w) {
    const int n = static_cast<int>(ideal.atoms.size());
    std::vector<std::vector<int>> adj(n);
    for (const auto& [a, b] : ideal.bonds) {
        adj[a].push_back(b);
        adj[b].push_back(a);
    }
    std::vector<Restraint> out;
    for (int i = 0; i < n; ++i) {
        // Breadth-first search to depth three.
        std::vector<int> depth(n, -1);
        std::deque<int> queue{i};
        depth[i] = 0;
        while (!queue.empty()) {
            const int u = queue.front();
            queue.pop_front();
            if (depth[u] == 3) {
                continue;
            }
            for (int v : adj[u]) {
                if (depth[v] < 0) {
                    depth[v] = depth[u] + 1;
                    queue.push_back(v);
                }
            }
        }
        for (int j = i + 1; j < n; ++j) {
            if (depth[j] <= 0) {
                continue;
            }
            const double weight = depth[j] == 1 ? w.bond : depth[j] == 2 ? w.angle : w.torsion;
            out.push_back({i, j, distance(ideal.atoms[i].p, ideal.atoms[j].p), weight});
        }
    }
    return out;
}

void addGroup(std::vector<Restraint>& out, const Molecule& ideal, const std::vector<int>& group,
              double weight) {
    for (std::size_t a = 0; a < group.size(); ++a) {
        for (std::size_t b = a + 1; b < group.size(); ++b) {
            const int i = group[a];
            const int j = group[b];
            out.push_back({i, j, distance(ideal.atoms[i].p, ideal.atoms[j].p), weight});
        }
    }
}

void addNetwork(std::vector<Restraint>& out, const Molecule& ideal, double cutoffA, double weight) {
    for (std::size_t i = 0; i < ideal.atoms.size(); ++i) {
        for (std::size_t j = i + 1; j < ideal.atoms.size(); ++j) {
            const double d = distance(ideal.atoms[i].p, ideal.atoms[j].p);
            if (d < cutoffA) {
                out.push_back({static_cast<int>(i), static_cast<int>(j), d, weight});
            }
        }
    }
}

namespace {

double objective(const std::vector<Point3>& p, const std::vector<Restraint>& rs,
                 std::vector<Point3>* grad) {
    double e = 0.0;
    if (grad) {
        std::fill(grad->begin(), grad->end(), Point3{});
    }
    for (const auto& r : rs) {
        const Point3 d = p[r.i] - p[r.j];
        const double len = length(d);
        const double diff = len - r.target;
        e += r.weight * diff * diff;
        if (grad && len > 1e-12) {
            const Point3 g = (2.0 * r.weight * diff / len) * d;
            (*grad)[r.i] = (*grad)[r.i] + g;
            (*grad)[r.j] = (*grad)[r.j] - g;
        }
    }
    return e;
}

} // namespace

double fit(Molecule& m, const std::vector<Restraint>& restraints, int maxIterations) {
    const int n = static_cast<int>(m.atoms.size());
    std::vector<int> freeAtoms;
    for (int i = 0; i < n; ++i) {
        if (!m.atoms[i].fixed) {
            freeAtoms.push_back(i);
        }
    }
    const std::size_t dim = freeAtoms.size() * 3;
    std::vector<Point3> pos(n);
    for (int i = 0; i < n; ++i) {
        pos[i] = m.atoms[i].p;
    }
    auto pack = [&](const std::vector<Point3>& v) {
        std::vector<double> x(dim);
        for (std::size_t k = 0; k < freeAtoms.size(); ++k) {
            x[3 * k] = v[freeAtoms[k]].X;
            x[3 * k + 1] = v[freeAtoms[k]].Y;
            x[3 * k + 2] = v[freeAtoms[k]].Z;
        }
        return x;
    };
    auto unpack = [&](const std::vector<double>& x, std::vector<Point3>& v) {
        for (std::size_t k = 0; k < freeAtoms.size(); ++k) {
            v[freeAtoms[k]] = {x[3 * k], x[3 * k + 1], x[3 * k + 2]};
        }
    };
    std::vector<Point3> gv(n);
    auto eval = [&](const std::vector<double>& x, std::vector<double>& g) {
        unpack(x, pos);
        const double e = objective(pos, restraints, &gv);
        g = pack(gv);
        return e;
    };
    std::vector<double> x = pack(pos);
    std::vector<double> g;
    double e = eval(x, g);
    constexpr int kMemory = 12;
    std::deque<std::vector<double>> sHist, yHist;
    std::deque<double> rhoHist;
    auto dotv = [](const std::vector<double>& a, const std::vector<double>& b) {
        double s = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            s += a[i] * b[i];
        }
        return s;
    };
    for (int iter = 0; iter < maxIterations && dim > 0; ++iter) {
        if (dotv(g, g) < 1e-24) {
            break;
        }
        std::vector<double> q = g;
        std::vector<double> alpha(sHist.size());
        for (int k = static_cast<int>(sHist.size()) - 1; k >= 0; --k) {
            alpha[k] = rhoHist[k] * dotv(sHist[k], q);
            for (std::size_t i = 0; i < dim; ++i) {
                q[i] -= alpha[k] * yHist[k][i];
            }
        }
        double gamma = 1e-6;
        if (!sHist.empty()) {
            gamma = dotv(sHist.back(), yHist.back()) / dotv(yHist.back(), yHist.back());
        }
        for (auto& v : q) {
            v *= gamma;
        }
        for (std::size_t k = 0; k < sHist.size(); ++k) {
            const double beta = rhoHist[k] * dotv(yHist[k], q);
            for (std::size_t i = 0; i < dim; ++i) {
                q[i] += sHist[k][i] * (alpha[k] - beta);
            }
        }
        double slope = -dotv(g, q);
        if (slope >= 0.0) {
            q = g;
            for (auto& v : q) {
                v *= 1e-6;
            }
            slope = -dotv(g, q);
            sHist.clear();
            yHist.clear();
            rhoHist.clear();
        }
        double step = 1.0;
        std::vector<double> xn(dim), gn;
        double en = e;
        bool accepted = false;
        for (int ls = 0; ls < 40; ++ls) {
            for (std::size_t i = 0; i < dim; ++i) {
                xn[i] = x[i] - step * q[i];
            }
            en = eval(xn, gn);
            if (en <= e + 1e-4 * step * slope) {
                accepted = true;
                break;
            }
            step *= 0.5;
        }
        if (!accepted) {
            break;
        }
        std::vector<double> s(dim), y(dim);
        for (std::size_t i = 0; i < dim; ++i) {
            s[i] = xn[i] - x[i];
            y[i] = gn[i] - g[i];
        }
        const double sy = dotv(s, y);
        if (sy > 1e-20) {
            sHist.push_back(s);
            yHist.push_back(y);
            rhoHist.push_back(1.0 / sy);
            if (static_cast<int>(sHist.size()) > kMemory) {
                sHist.pop_front();
                yHist.pop_front();
                rhoHist.pop_front();
            }
        }
        x = xn;
        g = gn;
        e = en;
    }
    unpack(x, pos);
    for (int i = 0; i < n; ++i) {
        m.atoms[i].p = pos[i];
    }
    return e;
}

Perceived perceive(const std::string& text, bool dnaRule) {
    const auto m = std::make_unique<lvx::MoleculeModel>();
    m->Text.MolText = text;
    m->Flags.DnaRule = dnaRule ? 1 : 0;
    // The viewer's load draws the molecule at its end; the generator has no picture.
    lvx::BlankCanvas canvas(360, 360);
    lvx::CanvasHost host(canvas);
    lvx::LoadMolecule(*m, host);

    Perceived out;
    for (int k = 1; k <= m->Bonds.BondCount; ++k) {
        out.bonds.emplace_back(m->Bonds.BondA[k], m->Bonds.BondB[k]);
    }
    for (int k = 1; k <= m->HBonds.HBondCount; ++k) {
        out.hbonds.emplace_back(m->HBonds.HBondA[k], m->HBonds.HBondB[k]);
    }
    const lvx::AtomTable& at = m->Atoms;
    for (int i = 1; i <= at.AtomCount; ++i) {
        const Point3 a{at.ModelX[i], at.ModelY[i], at.ModelZ[i]};
        for (int j = 1; j < i; ++j) {
            out.closestPair =
                std::min(out.closestPair, distance(a, {at.ModelX[j], at.ModelY[j], at.ModelZ[j]}));
        }
    }
    return out;
}

std::vector<std::pair<int, int>> expectedBonds(const Molecule& m,
                                               const std::vector<std::pair<int, int>>& extra) {
    std::set<std::pair<int, int>> s;
    auto put = [&](int a, int b) { s.insert({std::max(a, b) + 1, std::min(a, b) + 1}); };
    for (const auto& [a, b] : m.bonds) {
        put(a, b);
    }
    for (const auto& [a, b] : extra) {
        put(a, b);
    }
    return {s.begin(), s.end()};
}

Deviation deviations(const Molecule& built, const Molecule& ideal) {
    Deviation d;
    const int n = static_cast<int>(built.atoms.size());
    std::vector<std::vector<int>> adj(n);
    for (const auto& [a, b] : built.bonds) {
        adj[a].push_back(b);
        adj[b].push_back(a);
        if (built.atoms[a].fixed && built.atoms[b].fixed) {
            continue;
        }
        const double dl = std::fabs(distance(built.atoms[a].p, built.atoms[b].p) -
                                    distance(ideal.atoms[a].p, ideal.atoms[b].p));
        d.bondA = std::max(d.bondA, dl);
    }
    for (int c = 0; c < n; ++c) {
        for (std::size_t x = 0; x < adj[c].size(); ++x) {
            for (std::size_t y = x + 1; y < adj[c].size(); ++y) {
                const int a = adj[c][x];
                const int b = adj[c][y];
                if (built.atoms[a].fixed && built.atoms[b].fixed && built.atoms[c].fixed) {
                    continue;
                }
                const double da =
                    std::fabs(angleDeg(built.atoms[a].p, built.atoms[c].p, built.atoms[b].p) -
                              angleDeg(ideal.atoms[a].p, ideal.atoms[c].p, ideal.atoms[b].p));
                d.angleDeg = std::max(d.angleDeg, da);
            }
        }
    }
    return d;
}

} // namespace tplgen
