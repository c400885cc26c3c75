// The three amino-acid texts the molecule lists copy directly: the generic
// amino acid, the bare backbone the residue builder starts from, and the
// dipeptide. Each record is 54 columns plus one separating blank; the last
// record of each text has no blank.
#include "lorvane/templates.h"

namespace lvx {

// Glycine frame with the side-chain placeholder R.
const std::string_view TplGeneric = "ATOM      1  N   GLY     1      11.140   8.020   1.544 "
                                    "ATOM      2  CA  GLY     1      10.466   6.872   2.145 "
                                    "ATOM      3  C   GLY     1       9.242   7.306   2.915 "
                                    "ATOM      4  O   GLY     1       9.355   7.987   3.944 "
                                    "ATOM      5  R   GLY     1      11.292   5.937   2.978 "
                                    "ATOM      6  H1  GLY     1      11.418   8.650   2.269 "
                                    "ATOM      7  H2  GLY     1      10.508   8.478   0.918 "
                                    "ATOM      8  H3  GLY     1      11.944   7.700   1.043 "
                                    "ATOM      9  H4  GLY     1      10.179   6.335   1.351 "
                                    "ATOM     13  O2  GLY     1       8.056   7.048   2.449";

// N, CA, C, O and O2 of the generic text, unchanged.
const std::string_view TplBackbone = "ATOM      1  N   GLY     1      11.140   8.020   1.544 "
                                     "ATOM      2  CA  GLY     1      10.466   6.872   2.145 "
                                     "ATOM      3  C   GLY     1       9.242   7.306   2.915 "
                                     "ATOM      4  O   GLY     1       9.355   7.987   3.944 "
                                     "ATOM     13  O2  GLY     1       8.056   7.048   2.449";

// Ala-Ala; "!" and the numbered CAs mark the peptide-plane corners.
const std::string_view TplDipeptide = "ATOM      1  N   ALA     1      11.140   8.020   1.544 "
                                      "ATOM      2  CA1 ALA     1      10.466   6.872   2.145 "
                                      "ATOM      3  C!  ALA     1       9.485   7.220   2.762 "
                                      "ATOM      4  O!  ALA     1       9.598   7.901   3.791 "
                                      "ATOM      5  R   ALA     1      11.292   5.937   2.978 "
                                      "ATOM      6  H1  ALA     1      11.418   8.650   2.269 "
                                      "ATOM      7  H2  ALA     1      10.508   8.478   0.918 "
                                      "ATOM      8  H3  ALA     1      11.944   7.700   1.043 "
                                      "ATOM      9  H4  ALA     1      10.179   6.335   1.351 "
                                      "ATOM     14  N!  ALA     2       8.315   6.826   2.266 "
                                      "ATOM     15  CA2 ALA     2       7.049   7.171   2.906 "
                                      "ATOM     16  C   ALA     2       6.450   6.177   3.246 "
                                      "ATOM     17  O   ALA     2       5.998   5.393   2.398 "
                                      "ATOM     18  R'  ALA     2       6.127   8.099   2.170 "
                                      "ATOM     19  H!  ALA     2       8.130   6.266   1.459 "
                                      "ATOM     22  H4  ALA     2       7.335   7.674   3.721 "
                                      "ATOM     26  O3  ALA     2       6.360   5.871   4.506";

} // namespace lvx
