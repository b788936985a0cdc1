#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/storage/Storage.h"
#include "state/StateChecksum.h"
#include "support/TempDir.h"

using Platform::Storage;
using Zelkor::State::StateChecksum;

namespace {

TEST(StateChecksum, ListsDigestsBesideTheFileAndReadsThemBack) {
    TestSupport::TempDir dir;
    const std::string file = (dir / "dat.a").string();
    EXPECT_EQ(StateChecksum::PathFor(file), file + ".sum");
    EXPECT_FALSE(StateChecksum::Read(file));  // no list: nothing to check

    // SHA-256 of "abc" (FIPS 180-4, appendix B.1).
    const std::string abc = StateChecksum::Of("abc");
    EXPECT_EQ(abc, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string empty = StateChecksum::Of("");
    StateChecksum::Write(file, {abc, empty, abc});
    EXPECT_EQ(Storage::ReadAllText(file + ".sum"), abc + "\n" + empty + "\n");
    EXPECT_EQ(StateChecksum::Read(file), (std::vector<std::string>{abc, empty}));

    // The newest MAX_DIGESTS are kept.
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) many.push_back(StateChecksum::Of(std::to_string(i)));
    StateChecksum::Write(file, many);
    EXPECT_EQ(StateChecksum::Read(file),
              std::vector<std::string>(many.begin(), many.begin() + StateChecksum::MAX_DIGESTS));
}

TEST(StateChecksum, AnythingButDigestLinesIsNotAList) {
    TestSupport::TempDir dir;
    const std::string file = (dir / "dat.a").string();
    const std::string digest = StateChecksum::Of("abc");
    for (const std::string& text :
         {digest, digest + "\n\n", digest.substr(1) + "\n", "ZZ" + digest.substr(2) + "\n",
          digest + " dat.a\n", std::string(StateChecksum::MAX_FILE_BYTES + 1, 'a')}) {
        SCOPED_TRACE(text.substr(0, 80));
        Storage::WriteAllText(file + ".sum", text);
        EXPECT_THROW(StateChecksum::Read(file), Platform::Exception);
    }
}

}  // namespace
