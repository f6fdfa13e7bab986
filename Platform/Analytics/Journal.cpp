/*
 * Turns an event into one line of JSON and appends it to a file, after checking the data folder
 * and the player's consent and moving a full file aside.
 */
#include "Platform/Analytics/Journal.h"

#include <fstream>

#include "Engine/Core/Format.h"
#include "Engine/Core/WallClock.h"
#include "Engine/Resources/JsonWriter.h"
#include "Engine/Storage/Preferences.h"
#include "Platform/Ads/ConsentService.h"

namespace Platform::Journal {

using namespace Engine;

void Append(std::string_view fileName, std::string_view event, std::string_view parameters) {
    if (Preferences::DataFolder().empty() || ConsentService::IsDialogOpen() ||
        ConsentService::HasPlayerDeclined())
        return;

    std::string name(event);
    // Subtracting the offset turns local time into UTC: at two hours ahead, 7200 seconds are taken
    // off.
    const auto time =
        floor<std::chrono::seconds>(WallClock::Now().time_since_epoch() - WallClock::UtcOffset());
    // Only the name is quoted and escaped here; the parameters go in as they are.
    const std::string line =
        Format(R"({"time":{0},"event":{1},"parameters":{2}})", time.count(), ToJson(name), parameters) + '\n';

    const std::filesystem::path file = Preferences::DataFolder() / fileName;
    std::error_code error;
    // A file that does not exist yet sets the error, which skips the renaming, and the stream
    // below creates it. At 262,100 bytes a line of 60 would pass the limit of 262,144, so the file
    // is renamed first.
    if (const std::uintmax_t size = file_size(file, error); !error && size + line.size() > SizeLimit) {
        rename(file, file.string() + ".old", error);
        if (error) return;
    }
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace Platform::Journal
