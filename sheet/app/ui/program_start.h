// What both of sht's programs do as they start: the command-line one (`sht`,
// every option without a window) and the window (`sht_window`, which `sht`
// starts for the window so its options never load the widget libraries).
#ifndef FARN6_SHEET_APP_UI_PROGRAM_START_H_
#define FARN6_SHEET_APP_UI_PROGRAM_START_H_

#include <filesystem>

namespace farn6 {

// The window program, in the folder of `sht`.
inline constexpr char kShtWindowProgram[] = "sht_window";

// The words both programs take, shown by --help and after a refusal.
extern const char kShtUsage[];

bool HasEnv(const char* name);
// A display server (or a Qt platform) the window can open on.
bool HasDisplay();

// The default content of the installation folder: $FARN6_RESOURCES, else
// next to an installed binary, else the source tree it was built from.
std::filesystem::path SeedContent();

// Hides Qt's note about a missing runtime folder: machines without a login
// session have none, and the note says nothing a user can act on.
void InstallQuietMessageHandler();

// Qt adopts the user's locale; numbers in our files and on the sheet are
// always written and read with a decimal point.
void UseDecimalPoint();

}  // namespace farn6

#endif  // FARN6_SHEET_APP_UI_PROGRAM_START_H_
