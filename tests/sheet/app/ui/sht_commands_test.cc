#include "sheet/app/ui/sht_commands.h"

#include <gtest/gtest.h>

#include "common/text/string_table.h"
#include "resources/sht_strings.h"

namespace farn6 {
namespace {

// A command's status prompt is the string of its id in sht's own table; a
// command added without one would show an empty status bar.
TEST(ShtCommandsTest, EveryCommandHasItsPromptInTheTable) {
  const StringTable sht = StringTable::Parse(ShtStringTable());
  for (const CommandSpec& command : ShtCommandSpecs()) {
    ASSERT_TRUE(sht.Has(command.id)) << command.menu_text << " " << command.id;
    EXPECT_FALSE(sht.Find(command.id)->empty()) << command.id;
    EXPECT_EQ(command.prompt, *sht.Find(command.id)) << command.id;
  }
}

}  // namespace
}  // namespace farn6
