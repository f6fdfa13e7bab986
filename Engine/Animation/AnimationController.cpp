/*
 * Checks a graph of named states and turns its clips into weighted poses. Channels gathers the
 * properties that the states' clips have keys for, and its order is the index into a pose vector.
 * SourcesOf matches a clip's tracks to that order, and AddPose adds up what they give. Both lists
 * are built on first use and then kept, with pointers into the clips, so states and clips must
 * stay unchanged from then on.
 */
#include "Engine/Animation/AnimationController.h"

#include <algorithm>

#include "Engine/Core/Format.h"

namespace Engine {

void AnimationController::Motion::Describe(Fields& fields) {
    fields("clip", clip);
    fields("at", at);
}

void AnimationController::State::Describe(Fields& fields) {
    fields("name", name);
    fields("motions", motions);
    fields("parameter", parameter);
    fields("trigger", trigger);
    fields("next", next);
    fields("fade", fade);
    fields("isFinal", isFinal);
    if (motions.empty()) fields.Reject("a state needs a motion");
}

void AnimationController::Describe(Fields& fields) {
    fields("initialState", initialState);
    fields("states", states);

    // Empty names pass, since both the initial state and a state's successor may be left out. This
    // runs after the states are described, because Find searches them.
    const auto expectState = [&](const std::string& name) {
        if (!name.empty() && !Find(&State::name, name))
            fields.Reject(Format("there is no state \"{0}\"", name));
    };
    expectState(initialState);
    for (const State& state : states) expectState(state.next);
}

// Empty text finds nothing. Otherwise it would match the first state that has no trigger.
const AnimationController::State* AnimationController::Find(std::string State::*key,
                                                            std::string_view text) const {
    const auto state = std::ranges::find(states, text, key);
    return text.empty() || state == states.end() ? nullptr : &*state;
}

const std::vector<AnimationController::Channel>& AnimationController::Channels() const {
    if (channels) return *channels;

    channels.emplace();
    const auto addChannelsOf = [&](const AnimationClip::Track& track) {
        for (int property = 0; property < AnimationClip::PropertyCount; ++property) {
            const Channel channel{track.target, static_cast<AnimationClip::Property>(property)};
            if (!track.keys[property].empty() && std::ranges::count(*channels, channel) == 0)
                channels->push_back(channel);
        }
    };
    for (const State& state : states) {
        for (const Motion& motion : state.motions) {
            if (motion.clip) std::ranges::for_each(motion.clip->tracks, addChannelsOf);
        }
    }
    return *channels;
}

// The pose must already have one value for each channel. A channel that this clip lacks adds its
// neutral value, so that the weights still sum up: a scale of 2 at weight 0.75, blended with a
// clip without scale keys at 0.25, gives 1.75 and not 1.5.
void AnimationController::AddPose(const AnimationClip& clip, float time, float weight,
                                  std::vector<Vec3>& pose) const {
    const Sources& tracks = SourcesOf(clip);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // SourcesOf has filled the channels by now, so the optional holds a value.
        const AnimationClip::Property property = (*channels)[i].property;
        pose[i] +=
            weight * (tracks[i] ? tracks[i]->ValueAt(property, time) : AnimationClip::Neutral(property));
    }
}

const AnimationController::Sources& AnimationController::SourcesOf(const AnimationClip& clip) const {
    for (const auto& [knownClip, tracks] : sources) {
        if (knownClip == &clip) return tracks;
    }
    Sources tracks;
    for (const Channel& channel : Channels()) {
        const auto track = std::ranges::find_if(clip.tracks, [&](const AnimationClip::Track& each) {
            return each.target == channel.target && !each.keys[channel.property].empty();
        });
        tracks.push_back(track == clip.tracks.end() ? nullptr : &*track);
    }
    // Adding an entry can move the earlier ones, so a returned reference holds only until another
    // clip is looked up for the first time.
    return sources.emplace_back(&clip, std::move(tracks)).second;
}

}  // namespace Engine
