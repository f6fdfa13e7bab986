/*
 * Loads and saves the preferences through two kinds of connection. Load inspects the file with a
 * short-lived one that changes nothing, and moves the file aside if it is damaged. Store opens a
 * lasting writer at its first use and drops it after a failure, so the next call connects afresh.
 * While a damaged file cannot be moved, Store refuses to write.
 */
#include "Engine/Storage/PreferenceFile.h"

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

fs::path LogOf(const fs::path& database) {
    return database.string() + "-wal";
}

/// Also true when that cannot be told.
bool MayExist(const fs::path& file) {
    std::error_code error;
    return exists(file, error) || error;
}

/// None when the file is damaged.
std::optional<PreferenceFile::Values> Read(const fs::path& file, Database::Access access) try {
    Database database(file, access);
    Database::Statement check = database.Prepare("PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") return std::nullopt;

    PreferenceFile::Values values;
    // A database without any table is merely new and counts as empty. The query below would fail
    // on it with a plain error, which MeansDamage takes for damage.
    const bool hasTables = database.Prepare("SELECT 1 FROM sqlite_schema").Step();
    if (!hasTables) return values;

    for (Database::Statement row = database.Prepare("SELECT key, value FROM preferences"); row.Step();) {
        if (row.IsInteger(1)) {
            values.emplace(row.Text(0), row.Integer(1));
        } else {
            values.emplace(row.Text(0), row.Text(1));
        }
    }
    return values;
} catch (const DatabaseError& error) {
    if (error.MeansDamage()) return std::nullopt;
    // A read-only folder has no room for a write-ahead log. Where there is none, the file holds everything.
    if (access == Database::Access::Inspect && !MayExist(LogOf(file))) {
        // This recurses once at most, since the second call has another access mode and fails the
        // condition above.
        return Read(file, Database::Access::InspectWithoutLog);
    }
    throw StorageUnavailable(
        Format("The saved data in {0} cannot be read: {1}.", file.string(), error.what()));
}

}  // namespace

// The lock is the first member, so it is taken before the file is touched and released after the
// writer has closed.
PreferenceFile::PreferenceFile(const fs::path& folder) : lock(folder), file(folder / FileName) {}

PreferenceFile::Values PreferenceFile::Load() {
    if (!MayExist(file)) return {};
    if (std::optional<Values> values = Read(file, Database::Access::Inspect)) return *std::move(values);

    isDamagedFileInTheWay = !MoveDamagedFileAside();
    return {};
}

std::optional<std::string> PreferenceFile::Store(const Values& values, const Keys& keys) {
    // Each call tries the move again while the file is in the way. Once it has worked, the flag
    // stays false and the move is skipped.
    isDamagedFileInTheWay = isDamagedFileInTheWay && !MoveDamagedFileAside();
    if (isDamagedFileInTheWay) return "the file it was stored in is damaged and cannot be moved aside";

    try {
        if (!writer) Connect();
        writer->database.Execute("BEGIN");
        for (const std::string& key : keys) {
            // The visit picks the Bind for text or number. Step returns no row here and so resets
            // the statement for the next key. Every key must be in the values, because at() throws
            // something that the handler below does not catch.
            std::visit([&](const auto& value) { writer->storeValue.Bind(1, key).Bind(2, value).Step(); },
                       values.at(key));
        }
        writer->database.Execute("COMMIT");
        return std::nullopt;
    } catch (const DatabaseError& error) {
        // Closing takes the transaction back, and the next try starts from what is really on the disk.
        writer.reset();
        Log::Error("Saving to {0} failed and will be tried again: {1}.", file.string(), error.what());
        return error.what();
    }
}

void PreferenceFile::Sync() {
    try {
        // The checkpoint syncs the log and then the database file, which the commits themselves
        // leave out.
        if (writer) writer->database.Execute("PRAGMA wal_checkpoint(FULL)");
    } catch (const DatabaseError& error) {
        Log::Error("Syncing {0} failed: {1}.", file.string(), error.what());
    }
}

bool PreferenceFile::MoveDamagedFileAside() {
    fs::path aside;
    std::error_code error;
    // The log's name must be free too. If damaged-1 is taken in either form, damaged-2 is tried.
    for (int number = 1; aside.empty() || exists(aside, error) || exists(LogOf(aside), error); ++number) {
        aside = Format("{0}.damaged-{1}", file.string(), number);
    }
    // The log goes first, and the file follows only if that worked. A log left behind would lie
    // beside the next database of this name, and SQLite would take it for that one's.
    if (MayExist(LogOf(file))) rename(LogOf(file), LogOf(aside), error);
    if (!error) rename(file, aside, error);

    if (error) {
        Log::Error("{0} is damaged and cannot be moved aside, so nothing is saved: {1}.", file.string(),
                   error.message());
    } else {
        Log::Error("{0} is damaged. It has been moved to {1}.", file.string(), aside.string());
    }
    return !error;
}

void PreferenceFile::Connect() {
    Database database(file, Database::Access::Write);
    // With a write-ahead log and NORMAL, a commit does not wait for the disk. That keeps Store
    // quick and leaves durability to Sync.
    database.Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL)");
    Database::Statement storeValue =
        database.Prepare("INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2");
    // Set only when every step has worked, so a writer that exists is ready for use. Its statement
    // is declared last and thus finalized before the connection closes.
    writer = Writer{std::move(database), std::move(storeValue)};
}

}  // namespace Engine
