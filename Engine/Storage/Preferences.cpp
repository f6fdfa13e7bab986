/*
 * Keeps all values in memory and writes the changed ones to a PreferenceFile on request. Setters
 * record their key as unstored; Flush and Sync only raise flags, which CommitUnlessBatched acts on
 * once no Batch is open. The state is one shared Store with no locking of its own, so calls from
 * several threads need outside order.
 */
#include "Engine/Storage/Preferences.h"

#include <memory>
#include <utility>

#include "Engine/Core/Immortal.h"
#include "Engine/Storage/PreferenceFile.h"

namespace Engine::Preferences {

namespace {

struct Store {
    std::filesystem::path folder;
    std::unique_ptr<PreferenceFile> file;
    PreferenceFile::Values values;
    PreferenceFile::Keys unstoredKeys;
    int openBatches = 0;
    bool isFlushWanted = false;
    bool isSyncWanted = false;
};

Store& TheStore() {
    return Immortal<Store>();
}

template <class T>
T Get(std::string_view key) {
    const auto entry = TheStore().values.find(key);
    const T* const value = entry == TheStore().values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : T();
}

template <class T>
void Set(std::string_view key, T value) {
    TheStore().values.insert_or_assign(std::string(key), std::move(value));
    TheStore().unstoredKeys.emplace(key);
}

void CommitUnlessBatched() {
    Store& store = TheStore();
    // The order of the tests matters: an open batch returns before the exchange, so the wish to
    // flush survives until the batch ends.
    if (store.openBatches > 0 || !std::exchange(store.isFlushWanted, false) || !store.file) return;

    if (!store.unstoredKeys.empty()) {
        if (const std::optional<std::string> refusal = store.file->Store(store.values, store.unstoredKeys)) {
            StoringRefused.Raise(*refusal);
        } else {
            store.unstoredKeys.clear();
        }
    }
    // Runs even when no key was unstored, as earlier flushes may not have reached the disk yet.
    if (std::exchange(store.isSyncWanted, false)) store.file->Sync();
}

}  // namespace

constinit Event<std::string_view> StoringRefused;

void Open(const std::filesystem::path& dataFolder) {
    // Locking and loading come before any change to the store, so an exception leaves it as it
    // was. The same folder cannot be opened twice without Close, since the old lock would refuse
    // the new one.
    auto file = std::make_unique<PreferenceFile>(dataFolder);
    TheStore().values = file->Load();
    TheStore().unstoredKeys.clear();
    TheStore().file = std::move(file);
    TheStore().folder = dataFolder;
}

void Close() {
    Sync();
    // This also sets the batch count to 0, so no Batch may be alive here.
    TheStore() = {};
}

const std::filesystem::path& DataFolder() {
    return TheStore().folder;
}

bool Has(std::string_view key) {
    return TheStore().values.contains(key);
}

std::string GetString(std::string_view key) {
    return Get<std::string>(key);
}

int GetInt(std::string_view key) {
    return Get<int>(key);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Flush() {
    TheStore().isFlushWanted = true;
    CommitUnlessBatched();
}

void Sync() {
    // Set before Flush, which may commit at once and looks at this flag.
    TheStore().isSyncWanted = true;
    Flush();
}

Batch::Batch() {
    ++TheStore().openBatches;
}

Batch::~Batch() {
    // Batches nest: going from 2 to 1 writes nothing, and going from 1 to 0 commits if a flush was
    // asked for.
    --TheStore().openBatches;
    CommitUnlessBatched();
}

}  // namespace Engine::Preferences
