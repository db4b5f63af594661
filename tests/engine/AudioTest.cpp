#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/devices/Audio.h"

namespace Tarvelo {
namespace {

// A sound plays from the bytes where the program keeps it, copied nowhere: copies held 2 MB for the whole
// run. Its samples are those of the file after its header.
TEST(Audio, ASoundIsReadInPlace) {
    Audio audio;
    for (const char* name : {"bg", "btnClick", "dice"}) {
        const std::optional<std::string_view> file = Resources::InPlace(fmt::format("sounds/{}.wav", name));
        ASSERT_TRUE(file) << name;
        const AudioClip* clip = audio.Load(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_TRUE(clip->copied.empty()) << name;
        EXPECT_EQ(clip->samples.data(), file->data() + 44) << name;
        ASSERT_EQ(clip->Count(), (file->size() - 44) / 2) << name;
        const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>((*file)[at]); };
        for (const std::size_t at : {std::size_t{0}, clip->Count() / 2, clip->Count() - 1}) {
            EXPECT_EQ(clip->Sample(at), static_cast<std::int16_t>(byte(44 + 2 * at) | byte(45 + 2 * at) << 8))
                << name << " at " << at;
        }
        EXPECT_EQ(audio.Load(name), clip) << "read once";
    }
    EXPECT_FALSE(Resources::InPlace("sounds/none.wav"));
    EXPECT_FALSE(Resources::InPlace("sounds"));
}

}  // namespace
}  // namespace Tarvelo
