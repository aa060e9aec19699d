// One store, one copy of the game: the lock is met by every path that leads to the store, and is free
// again once its holder lets go.
#include "Platform/Store/StoreLock.h"

#include "StoreFixture.h"

using namespace Platform;
using namespace StoreTests;

namespace {

TEST_F(StoreTest, AStoreInUseIsLockedUnderEveryPathToIt) {
    WriteBytes(file, "");
    fs::create_directories(dir / "sub");
    fs::create_symlink(file, dir / "link.db");
    struct Case {
        const char* name;
        fs::path second;
        bool sameStore;
    };
    const Case cases[] = {
        {"the same path", file, true},
        {"a spelling through another folder", dir / "sub" / ".." / "progress.db", true},
        {"a symbolic link", dir / "link.db", true},
        {"another store in the same folder", dir / "other.db", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreLock first(file);
        EXPECT_FALSE(first.HeldElsewhere());
        {
            StoreLock second(c.second);
            EXPECT_EQ(second.HeldElsewhere(), c.sameStore);
        }
    }
    StoreLock again(dir / "link.db"); // every holder above has let go
    EXPECT_FALSE(again.HeldElsewhere());
}

} // namespace
