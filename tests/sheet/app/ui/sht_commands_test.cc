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
  for (const CommandSpec& spec : ShtCommandSpecs()) {
    ASSERT_TRUE(sht.Has(spec.id)) << spec.menu_text << " " << spec.id;
    EXPECT_FALSE(sht.Find(spec.id)->empty()) << spec.id;
    EXPECT_EQ(spec.prompt, *sht.Find(spec.id)) << spec.id;
  }
}

}  // namespace
}  // namespace farn6
