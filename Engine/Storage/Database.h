#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// Whether the file's content is at fault, rather than the disk or the access rights.
    bool MeansDamage() const;

private:
    int code;
};

/// A connection to an SQLite file. Every failure is a DatabaseError.
class Database {
public:
    enum class Access {
        /// Creates the file if need be, and keeps every other connection out.
        Write,
        /// Takes no lock and leaves the file and its write-ahead log as they are.
        Inspect,
        /// Reads the file alone, which works where no write-ahead log can be created beside it.
        InspectWithoutLog,
    };

    class Statement {
    public:
        /// Parameters count from 1. A text must stay alive until the statement has run.
        Statement& Bind(int parameter, std::string_view text);
        Statement& Bind(int parameter, int number);

        /// Runs it up to its next row. After the last one it returns false and can be run again.
        bool Step();

        /// Columns count from 0.
        bool IsInteger(int column) const;
        int Integer(int column) const;
        std::string Text(int column) const;

    private:
        friend class Database;
        explicit Statement(sqlite3_stmt* handle);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle;
    };

    Database(const std::filesystem::path& file, Access access);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

}  // namespace Engine
