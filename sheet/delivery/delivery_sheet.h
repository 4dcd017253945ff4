// A data sheet made from a boring file and, when there is one, its test
// summary: the heading, the layers with their JACIC pattern numbers, the
// N-values as the N-value dialog stores them, and the samples with every
// test value an item of the sheet holds. Nothing is dropped silently: the
// report says what could not be placed.
#ifndef FARN6_SHEET_DELIVERY_DELIVERY_SHEET_H_
#define FARN6_SHEET_DELIVERY_DELIVERY_SHEET_H_

#include <string>
#include <string_view>
#include <vector>

#include "sheet/delivery/delivery_data.h"
#include "sheet/model/sheet_data.h"
#include "sheet/registry/master_files.h"

namespace farn6 {

struct DeliveryReport {
  int layers = 0;
  int nvalues = 0;
  int samples = 0;  // sample rows written, specimens included
  int values_placed = 0;
  std::vector<std::string> uncomposed_names;   // CP932
  std::vector<std::string> unplaced_values;    // CP932 "number item=value"
  std::vector<std::string> spt_without_blows;  // their depths
  int unplaced_observations = 0;
  int layers_over_limit = 0;
  int nvalues_over_limit = 0;
  int samples_over_limit = 0;
  int samples_by_depth = 0;            // test samples chosen by their depths
  int non_plastic = 0;                 // limits written -1, stored "NP"
  bool no_samples_for_boring = false;  // a summary without this boring

  // What the user reads (UTF-8): the counts, then each thing not placed.
  std::vector<std::string> Lines() const;
  // The lines joined with "; ".
  std::string Line() const;
};

// The samples of `tests` that belong to `boring`: the site whose folder
// (BRGnnnn, nnnn the boring's number or the number of `boring_file`, e.g.
// "BED0002.XML"), name or number is the boring's; a single site is taken
// as it is. Otherwise the samples whose depths match one of the boring's.
struct ChosenSamples {
  std::vector<SoilTestSample> samples;
  bool by_depth = false;
  std::string ambiguous;  // a second site of the boring's name (CP932)
};
ChosenSamples ChooseSoilTestSamples(const SoilTestData& tests,
                                    const BoringData& boring,
                                    std::string_view boring_file);

// Fills `sheet`, whose test formats are in place and whose other tables
// are empty (a new sheet), from `boring` and the samples `chosen` from its
// test summary `tests` (null when there is none: the boring's own lab
// results or sample rows are the samples, and `chosen` is not read).
// `names` is the JACIC soil-name list the layer dialog composes with.
DeliveryReport FillSheetFromDelivery(const BoringData& boring,
                                     const SoilTestData* tests,
                                     const ChosenSamples& chosen,
                                     const JacicSoilNameList& names,
                                     SheetData& sheet);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_SHEET_H_
