#include "server/core/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/base/Folders.h"
#include "engine/base/Log.h"

namespace Tarvelo::StandIn {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column))) {
            row[column].assign(text, sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    if (Open(file)) return;
    // A server that cannot keep its accounts still serves: the game beside it must run.
    Log::Warning("Server: cannot keep the accounts in {}: {}. They last until the server stops.",
                 file.string(), lastFailure);
    if (!Open(":memory:")) throw std::runtime_error(fmt::format("The database failed: {}", lastFailure));
}

bool Database::Open(const std::filesystem::path& file) {
    constexpr int kBusyMilliseconds = 2000;
    try {
        // The accounts are for the server's owner alone. SQLite gives its journal the file's permissions.
        if (file.has_parent_path()) {
            if (const std::error_code error = MakeOwnFolders(file.parent_path()))
                throw std::system_error(error);
            const int made =
                open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
            if (made < 0) throw std::system_error(errno, std::generic_category());
            close(made);
        }
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        connection.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
        // A kill at any moment loses nothing that was answered, and no request waits for the disk.
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
        Run("PRAGMA foreign_keys = ON");
        // SQLite opens the file at its first use; this fails now where the folder is unwritable.
        Run("BEGIN IMMEDIATE");
        Run("COMMIT");
        return true;
    } catch (const std::exception& failure) {
        lastFailure = failure.what();
        connection.reset();
        return false;
    }
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    Check(
        sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const Value& value : values) Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0);
    Check(result);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    Run("SAVEPOINT work");
    try {
        work();
        Run("RELEASE work");
    } catch (...) {
        // Unchecked: after some failures SQLite has rolled back already.
        sqlite3_exec(connection.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw std::runtime_error(fmt::format("The database failed: {}", sqlite3_errmsg(connection.get())));
}

}  // namespace Tarvelo::StandIn
