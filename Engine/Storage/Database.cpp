/*
 * Wraps SQLite's C interface so that handles are freed by their owners and error codes become
 * exceptions. The constructor turns path and access mode into a URI and opens it; Prepare then
 * hands out statements, which are bound, stepped and read column by column. Result codes pass
 * through Check, which takes the message from the connection.
 */
#include "Engine/Storage/Database.h"

#include <cctype>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Engine {

namespace {

void Check(int code, sqlite3* connection) {
    if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(connection));
}

std::string UriOf(const std::filesystem::path& file, Database::Access access) {
    std::string uri = "file:";
    // Escaping all but letters and digits keeps a character such as ? or # in a folder name from
    // being read as URI syntax. A space becomes %20.
    for (const unsigned char letter : file.string()) {
        uri +=
            std::isalnum(letter) ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02x}", letter);
    }
    switch (access) {
        // The mode here overrides the create flag given to sqlite3_open_v2, so a missing file is
        // an error and is not created.
        case Database::Access::Inspect: return uri + "?mode=rw&vfs=unix-none";
        case Database::Access::InspectWithoutLog: return uri + "?mode=ro&immutable=1";
        case Database::Access::Write: break;
    }
    return uri;
}

}  // namespace

// Extended result codes are not switched on, so comparing with the primary codes is enough.
bool DatabaseError::MeansDamage() const {
    // The plain error is what a query meets in a database of some other shape.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

Database::Database(const std::filesystem::path& file, Access access) : handle(nullptr, &sqlite3_close_v2) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(UriOf(file, access).c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // SQLite can hand out a connection even when opening fails. The handle takes it before Check
    // throws, so it is closed either way, and Check can still read its message.
    handle.reset(connection);
    Check(code, connection);

    // Otherwise closing the last connection would copy the log into the database and delete it,
    // which changes the files under inspection.
    if (access != Access::Write) sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // This also keeps the log's index in memory, so that opening needs no room on the disk.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr), handle.get());
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr), handle.get());
    return Statement(statement);
}

Database::Statement::Statement(sqlite3_stmt* handle) : handle(handle, &sqlite3_finalize) {}

// SQLite refuses to bind while a statement is between rows. Step has to have returned false, or
// not have been called yet.
Database::Statement& Database::Statement::Bind(int parameter, std::string_view text) {
    Check(sqlite3_bind_text64(handle.get(), parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8),
          sqlite3_db_handle(handle.get()));
    return *this;
}

Database::Statement& Database::Statement::Bind(int parameter, int number) {
    Check(sqlite3_bind_int(handle.get(), parameter, number), sqlite3_db_handle(handle.get()));
    return *this;
}

bool Database::Statement::Step() {
    if (sqlite3_step(handle.get()) == SQLITE_ROW) return true;
    // Resetting gives the error of the step, if it had one.
    Check(sqlite3_reset(handle.get()), sqlite3_db_handle(handle.get()));
    return false;
}

bool Database::Statement::IsInteger(int column) const {
    return sqlite3_column_type(handle.get(), column) == SQLITE_INTEGER;
}

int Database::Statement::Integer(int column) const {
    return sqlite3_column_int(handle.get(), column);
}

std::string Database::Statement::Text(int column) const {
    // The pointer is null for NULL and for an empty value, and both give an empty string. Taking
    // the length from SQLite keeps zero bytes inside a text.
    const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(handle.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle.get(), column)) : std::string();
}

}  // namespace Engine
