/*
 * Checks that a UrlMovie, although showOnlyWhenLoaded is true by default, bases ShouldDraw on
 * isEnabled and does not wait for anything to load.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/UrlMovie.h"

TEST(UrlMovie, IsAPlainDrawable) {
    Platform::Runtime runtime;
    Platform::GameObject* o = Platform::GameObject::Create("movie");
    auto& movie = o->AddComponent<Zelkor::UI::UrlMovie>();
    EXPECT_TRUE(movie.showOnlyWhenLoaded);
    EXPECT_TRUE(movie.url.empty());
    EXPECT_TRUE(movie.ShouldDraw());  // nothing loaded, still shown
    movie.isEnabled = false;
    EXPECT_FALSE(movie.ShouldDraw());
}
