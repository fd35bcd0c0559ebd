// The thinning of a job's progress on its way to either window.
#include "ProgressThrottle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = ProgressThrottle::Clock;

// One offer: its position, how long after the previous one it comes, and
// whether the window handles the waiting update (take()) just before it.
struct Offer {
    int position;
    Clock::duration after;
    bool takenBefore;
    bool posted;
};

struct ThrottleCase {
    const char *name;
    int maximum;
    std::vector<Offer> offers;
};

class Throttling : public testing::TestWithParam<ThrottleCase> { };

TEST_P(Throttling, PostsAtMostOneWaitingUpdateAFewDozenTimesASecond)
{
    const ThrottleCase &c = GetParam();
    ProgressThrottle throttle(30ms);
    throttle.setMaximum(c.maximum);
    Clock::time_point now = Clock::now();
    for (std::size_t i = 0; i < c.offers.size(); ++i) {
        const Offer &offer = c.offers[i];
        now += offer.after;
        if (offer.takenBefore)
            throttle.take();
        EXPECT_EQ(throttle.offer(offer.position, now), offer.posted) << "offer " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(ProgressThrottle, Throttling,
    testing::Values(ThrottleCase{"FirstIsPosted", 10, {{1, 0ms, false, true}}},
        ThrottleCase{"NotWhileOneWaits", 10, {{1, 0ms, false, true}, {2, 40ms, false, false}}},
        ThrottleCase{"NotTooSoonAfterTheLast", 10, {{1, 0ms, false, true}, {2, 10ms, true, false}}},
        ThrottleCase{"AgainOnceTakenAndTimeHasPassed", 10, {{1, 0ms, false, true}, {2, 30ms, true, true}}},
        ThrottleCase{"TheEndsAtOnce", 10, {{1, 0ms, false, true}, {0, 1ms, true, true}, {10, 1ms, true, true}}},
        ThrottleCase{"TheLastNotWhileOneWaits", 10, {{1, 0ms, false, true}, {10, 1ms, false, false}}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ProgressThrottle, TheWaitingUpdateShowsTheLatestPosition)
{
    ProgressThrottle throttle;
    throttle.setMaximum(10);
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(throttle.offer(1, start));
    EXPECT_FALSE(throttle.offer(5, start + 1ms));
    EXPECT_FALSE(throttle.offer(10, start + 2ms));
    EXPECT_EQ(throttle.take(), 10);
}

} // namespace

// An update its caller keeps (the copy's progress) is thinned the same way,
// however it ends: one waiting at most, a few dozen a second.
TEST(ProgressThrottle, AnUpdateKeptByItsCallerIsThinnedTheSameWay)
{
    ProgressThrottle throttle(30ms);
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(throttle.offerUpdate(start));
    EXPECT_FALSE(throttle.offerUpdate(start + 40ms)); // one waits
    throttle.taken();
    EXPECT_TRUE(throttle.offerUpdate(start + 41ms));
    throttle.taken();
    EXPECT_FALSE(throttle.offerUpdate(start + 50ms)); // too soon after the last
    EXPECT_TRUE(throttle.offerUpdate(start + 71ms));
}
