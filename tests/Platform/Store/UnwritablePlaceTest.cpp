// Places the store cannot write to: the progress already there must still be read, every save must
// report its failure, and nothing may be moved, replaced or written over. Read-only mounts and full
// disks are small tmpfs mounts, which need root; a read-only folder needs a user that permissions stop.
#include "Platform/Store/KeyValueStore.h"
#include "StoreFixture.h"

#include <fstream>
#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Platform;
using namespace StoreTests;

namespace {

// A tmpfs mounted over `where` for the life of the object.
class ScratchMount {
public:
    explicit ScratchMount(const fs::path& where) : _where(where) {
        fs::create_directories(where);
        _mounted = ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~ScratchMount() {
        if (_mounted) ::umount2(_where.c_str(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;
    bool Mounted() const { return _mounted; }
    bool SetReadOnly(bool readOnly) {
        unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", _where.c_str(), "tmpfs", flags, "size=256k") == 0;
    }

private:
    fs::path _where;
    bool _mounted = false;
};

// Fills the disk under `folder` with one file; removing that file frees the space again.
void FillDisk(const fs::path& filler) {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())))
        out.flush();
}

struct Place {
    const char* name;
    bool needsRoot; // mounts need root; a read-only folder stops only a user without it
    /// Makes the folder unwritable; the result makes it writable again.
    std::function<std::function<void()>(const fs::path& folder, ScratchMount& mount)> block;
};
void PrintTo(const Place& p, std::ostream* out) {
    *out << p.name;
}

const Place places[] = {
    {"read-only mount", true,
     [](const fs::path&, ScratchMount& mount) {
         EXPECT_TRUE(mount.SetReadOnly(true));
         return std::function<void()>([&mount] { EXPECT_TRUE(mount.SetReadOnly(false)); });
     }},
    {"full disk", true,
     [](const fs::path& folder, ScratchMount&) {
         FillDisk(folder / "filler");
         return std::function<void()>([folder] { fs::remove(folder / "filler"); });
     }},
    {"read-only folder", false,
     [](const fs::path& folder, ScratchMount&) {
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         return std::function<void()>([folder] { fs::permissions(folder, fs::perms::owner_all); });
     }},
};

class UnwritablePlace : public StoreTest, public testing::WithParamInterface<Place> {};

TEST_P(UnwritablePlace, StoredProgressIsReadAndEverySaveReportsItsFailure) {
    const bool root = ::geteuid() == 0;
    if (GetParam().needsRoot != root)
        GTEST_SKIP() << (root ? "running as root: permissions do not stop writes" : "mounts need root");
    const fs::path folder = dir / "place";
    ScratchMount mount(folder);
    if (GetParam().needsRoot && !mount.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    const fs::path path = folder / "progress.db";
    {
        KeyValueStore store(path);
        store.SetInt("GoldAmount", 500);
        store.SetFloat("PlayerExp", 40.5f);
    }
    std::function<void()> unblock = GetParam().block(folder, mount);
    {
        KeyValueStore store(path);
        EXPECT_EQ(store.GetInt("GoldAmount", 0), 500);
        EXPECT_EQ(store.GetFloat("PlayerExp", 0), 40.5f);
        store.SetInt("GoldAmount", 510);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(store.HasPendingChanges());
        EXPECT_FALSE(store.FailureReason().empty());
        EXPECT_EQ(CountLogs(LogType::Error, "cannot save"), 1u);
        EXPECT_EQ(CountLogs(LogType::Error, "cannot read"), 0u);

        unblock();
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(store.FailureReason().empty());
    }
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetInt("GoldAmount", 0), 510);
    EXPECT_EQ(reopened.GetFloat("PlayerExp", 0), 40.5f);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritablePlace, testing::ValuesIn(places),
                         [](const testing::TestParamInfo<Place>& tested) {
                             std::string name = tested.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Something other than a regular file at the store's path is never opened, written over or renamed: as
// root, a device renamed away and replaced by a file would break the system.
TEST_F(StoreTest, PathsThatAreNotRegularFilesAreNeverOpenedWrittenOrMoved) {
    struct Case {
        const char* name;
        int (*make)(const char* path);
        mode_t kind;
    };
    const Case cases[] = {
        {"FIFO", [](const char* p) { return ::mkfifo(p, 0600); }, S_IFIFO},
        {"copy of /dev/zero", [](const char* p) { return ::mknod(p, S_IFCHR | 0600, makedev(1, 5)); },
         S_IFCHR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        logs.clear();
        if (c.make(file.c_str()) != 0) {
            std::printf("skipped %s: cannot make one here\n", c.name);
            continue;
        }
        {
            KeyValueStore store(file);
            EXPECT_FALSE(store.HasKey("GoldAmount"));
            store.SetInt("GoldAmount", 7);
            EXPECT_FALSE(store.Flush());
            EXPECT_NE(store.FailureReason().find("not a regular file"), std::string::npos)
                << store.FailureReason();
        }
        struct stat info {};
        ASSERT_EQ(::lstat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.kind);
        EXPECT_TRUE(FilesNamed(".corrupt-").empty());
        EXPECT_EQ(CountLogs(LogType::Error, "not a regular file"), 1u);
        EXPECT_EQ(logs.size(), 1u);
    }
}

} // namespace
