// SQLite. Values reach a statement only as parameters. Every failure throws std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Tarvelo::StandIn {

class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    // The columns as texts; null reads as empty.
    using Row = std::vector<std::string>;

    // Creates the file and its folder if need be. Where that fails, it warns and keeps its data in memory.
    explicit Database(const std::filesystem::path& file);

    // Runs one statement, with a value for each "?".
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Value> values = {});
    // Stores all that `work` changes or, if it throws, none of it. Transactions may nest.
    void Transact(const std::function<void()>& work);
    // The steps that SQLite's machine has taken for all statements so far: a measure of the work done
    // that does not depend on how fast or busy the computer is.
    std::int64_t Steps() const { return steps; }

private:
    bool Open(const std::filesystem::path& file);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::string lastFailure;
    std::int64_t steps = 0;
};

}  // namespace Tarvelo::StandIn
