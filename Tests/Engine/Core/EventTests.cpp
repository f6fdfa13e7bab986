/*
 * Tests references, events and callbacks in the cases where objects vanish or change during a
 * call. Listeners write notes when they are called, and the order of the notes shows who heard
 * what. Several tests destroy a listener, an event or a callback's owner and then carry on using
 * what is left.
 */
#include "Engine/Core/Event.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

struct Listener final : Tracked {
    explicit Listener(std::string name = {}) : name(std::move(name)) {}

    void Hear(int value) { Note(name + std::to_string(value)); }
    void HearWithoutValue() { Note(name); }

    std::string name;
};

TEST(RefTest, TestsFalseOnceItsTargetIsGoneAlsoWhenAnotherTakesItsPlace) {
    std::optional<Listener> place(std::in_place);
    const Ref<Listener> first = *place;
    EXPECT_TRUE(first);

    // The new object takes over the storage of the old one, so the address alone could not tell
    // them apart. The reference must still see that its own target is gone.
    place.emplace();
    EXPECT_FALSE(first);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(first != Ref(*place));
    EXPECT_THROW(first->HearWithoutValue(), ScriptError);
}

TEST(EventTest, ListenersHearInOrderUntilTheyAreRemovedOrGone) {
    Event<int> event;
    Listener a("a"), b("b");
    auto c = std::make_unique<Listener>("c");
    event.Add(&a, &Listener::Hear);
    event.Add(Ref(b), &Listener::HearWithoutValue);
    event.Add(c.get(), &Listener::Hear);
    event.Add(Forever, [](int value) { Note("static" + std::to_string(value)); });

    event.Raise(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("a1", "b", "c1", "static1"));

    // The count covers the listeners of all events, so only the difference is compared: one was
    // removed and one destroyed.
    const std::size_t listenersBefore = EventBase::CountAllListeners();
    event.Remove(a);
    c.reset();
    event.Raise(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("b", "static2"));
    EXPECT_EQ(EventBase::CountAllListeners(), listenersBefore - 2);
}

TEST(EventTest, AListenerMayDestroyOrRemoveItselfAndItsNeighbours) {
    Event<int> event;
    auto first = std::make_unique<Listener>("first");
    auto destroyed = std::make_unique<Listener>("destroyed");
    Listener removed("removed"), added("added"), last("last");
    // The lambda destroys its own owner and then reads the captured text. Being too long for
    // storage in place, the text would be freed memory if the lambda were destroyed while it runs.
    event.Add(*first, [&, captured = std::string("a text too long to be stored in place")] {
        first.reset();
        destroyed.reset();
        event.Remove(removed);
        event.Add(&added, &Listener::Hear);
        Note(captured.substr(0, 6));
    });
    event.Add(destroyed.get(), &Listener::Hear);
    event.Add(&removed, &Listener::Hear);
    event.Add(&last, &Listener::Hear);

    event.Raise(1);
    event.Raise(2);
    // The destroyed and the removed listener hear nothing, although they were in the list when the
    // first raise began. The added one hears only from the second raise on.
    EXPECT_THAT(TakeNotes(), ElementsAre("a text", "last1", "last2", "added2"));
}

TEST(EventTest, MayBeRaisedAgainAndDestroyedWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    Listener last("last");
    event->Add(Forever, [&](int value) {
        if (value == 1) {
            // The inner raise runs to its end first, so last hears 2 before 1. It still hears 1
            // after the event itself has been destroyed.
            event->Raise(2);
            event.reset();
        }
    });
    event->Add(&last, &Listener::Hear);

    event->Raise(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("last2", "last1"));
}

TEST(EventTest, AFailingListenerIsLoggedAndTheOthersStillHear) {
    Event<int> event;
    Listener last("last");
    // Using the empty reference throws inside the listener; the event must log this and go on to
    // the next one.
    event.Add(Forever, [gone = Ref<Listener>()] { gone->HearWithoutValue(); });
    event.Add(&last, &Listener::Hear);

    event.Raise(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("last1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference to Listener")));
}

TEST(CallbackTest, MayOverwriteItselfAndIsSkippedWhenItsOwnerIsGone) {
    auto owner = std::make_unique<Listener>("owner");
    Callback<> callback;
    // An empty callback can be called and does nothing.
    callback();
    callback = {Forever, [&, captured = std::string("a text too long to be stored in place")] {
                    // Replaces the callback while it is running, so the text that is read next
                    // must outlive the assignment.
                    callback = {owner.get(), &Listener::HearWithoutValue};
                    Note(captured.substr(0, 6));
                }};

    callback();
    callback();
    owner.reset();
    callback();
    // Three calls leave two notes: the first runs the lambda, the second its replacement, and the
    // third is skipped because the owner is gone.
    EXPECT_THAT(TakeNotes(), ElementsAre("a text", "owner"));
}

}  // namespace
}  // namespace Tests
