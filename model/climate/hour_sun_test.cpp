#include "model/climate/hour_sun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

// Noon of the spring equinox (day 80) at 15° east, where the clock hour 11 has its middle at solar noon
// but for the equation of time (-7.5 minutes that day): the sun stands due south at 90° - latitude.
ClimateHourSun Noon(float beam, float diffuse)
{
    ClimateHourSun h;
    h.month = 3;
    h.dayOfYear = 80;
    h.hour = 12;  // 12:00-13:00, its middle 12:30 standard time, about 12:22 solar time
    h.cls = 10;
    h.beam = beam;
    h.diffuse = diffuse;
    return h;
}

TEST(HourSun, TheSunOnSurfacesOfEveryTiltAndDirection)
{
    const ClimateHourSun h = Noon(400, 100);
    // Flat: what the file gives, beam and diffuse, with no ground in view.
    EXPECT_NEAR(SurfaceSun(h, 60, 15, 0, 0), 500, 1e-6);
    // By hand (the sun geometry the hour files were made with, tools/make_climate_files.py): at 12:30
    // standard time on day 80 at 60° N, 15° E the sun stands 6.4° west of south with cos(zenith) 0.4967,
    // so the beam normal to the sun is 400 / 0.4967 = 805.3 W/m². A south wall takes 805.3 x 0.8643,
    // half the sky (50) and half the ground at 0.2 (50): 794.67.
    EXPECT_NEAR(SurfaceSun(h, 60, 15, 90, 0), 794.67, 0.01);
    // The sun just past noon: the west wall (270, directions counting east positive) sees a little beam,
    // the east and north walls only the sky and the ground.
    EXPECT_NEAR(SurfaceSun(h, 60, 15, 90, 270), 177.69, 0.01);
    EXPECT_NEAR(SurfaceSun(h, 60, 15, 90, 90), 100, 1e-6);
    EXPECT_NEAR(SurfaceSun(h, 60, 15, 90, 180), 100, 1e-6);
    // Tilted 45° to the south it takes the most: 874.05.
    EXPECT_NEAR(SurfaceSun(h, 60, 15, 45, 0), 874.05, 0.01);
    // Without sun nothing but what the sky and the ground give.
    EXPECT_NEAR(SurfaceSun(Noon(0, 0), 60, 15, 45, 0), 0, 1e-9);
}

TEST(HourSun, EachClassTakesItsSunToTheMonthsItFellIn)
{
    EXPECT_FALSE(SurfaceSunByClass({}, 45, 0));
    ClimateHourSunTable sun;
    sun.latitude = 60;
    sun.longitude = 15;
    // Class 10 has one sunny hour in March and one in October three times as sunny, and a night hour;
    // class -20 only night hours without sun.
    ClimateHourSun march = Noon(100, 50);
    ClimateHourSun october = Noon(300, 150);
    october.month = 10;
    october.dayOfYear = 264;  // the autumn equinox: the same sun path
    ClimateHourSun night = Noon(0, 0);
    night.hour = 2;
    ClimateHourSun cold = night;
    cold.cls = -20;
    sun.hours = {march, october, night, cold};
    const auto flat = SurfaceSunByClass(sun, 0, 0);
    ASSERT_TRUE(flat);
    const auto all = [&](int part, int month, int cls) { return flat->sun(1, part, month, cls) + flat->sun(2, part, month, cls); };
    EXPECT_NEAR(all(1, 0, 10), 600, 1e-9);
    EXPECT_NEAR(all(1, 3, 10) / all(1, 0, 10), 0.25, 1e-9);
    EXPECT_NEAR(all(1, 10, 10) / all(1, 0, 10), 0.75, 1e-9);
    // Flat, the beam is the file's beam and the rest its diffuse radiation.
    EXPECT_NEAR(flat->sun(1, 1, 3, 10), 100, 1e-9);
    EXPECT_NEAR(flat->sun(2, 1, 3, 10), 50, 1e-9);
    EXPECT_EQ(all(2, 3, 10), 0);
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(all(2, m, -20), 0) << m;
    EXPECT_EQ(flat->hours(0, 10), 3);
    EXPECT_EQ(flat->hours(0, -20), 1);
    // A calculation that goes through the classes 0..10 only finds the cold hour in class 0 and the
    // sun of every hour in its classes.
    const auto narrow = SurfaceSunByClass(sun, 45, 0, 0, 10);
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->hours(0, 0), 1);
    EXPECT_EQ(narrow->hours(0, -20), 0);
    EXPECT_NEAR(narrow->sun(1, 1, 3, 10) + narrow->sun(2, 1, 3, 10), SurfaceSun(march, 60, 15, 45, 0), 1e-9);
}

}  // namespace
}  // namespace kr7
