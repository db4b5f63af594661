#include <cstdio>
#include <fstream>
#include "engine/base/Strings.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

// The program's answers to a script, from a fresh folder.
std::vector<std::string> Drive(const std::string& script) {
    const TempFolder folder;
    std::ofstream(folder.Path() / "script") << script;
    const std::string command = fmt::format("cd '{}' && '{}' --data-dir data --seed 5 <script >answers",
                                            folder.Path().string(), BRIMVALE_DRIVE);
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream answers(folder.Path() / "answers");
    return Split(Trim(std::string(std::istreambuf_iterator<char>(answers), {})), '\n');
}

TEST(DriverProgram, AnswersEachLineAndRepeatsItselfExactly) {
    const std::string script = "wait 5\nkey right\npress NoSuchButton\ndance\nshot shot.png\nmenu\nwait 3\n";
    const std::vector<std::string> answers = Drive(script);
    ASSERT_EQ(answers.size(), 7u);
    for (std::size_t line = 0; line < answers.size(); ++line) {
        const Json state = ParseJson(answers[line]).value();
        EXPECT_EQ(state["ok"], line != 2 && line != 3) << answers[line];
        EXPECT_EQ(state.contains("error"), !state["ok"]);
        EXPECT_EQ(state["errors"], 0);
    }
    EXPECT_THAT(ParseJson(answers[1]).value()["focus"].get<std::string>(), testing::EndsWith("TglHindi"));
    EXPECT_EQ(Drive(script), answers);
}

}  // namespace
}  // namespace Tarvelo
