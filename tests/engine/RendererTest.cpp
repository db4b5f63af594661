/*
 * Checks the choice between drawing by OpenGL and in software. RendererOf reads the wish from the
 * settings, and PickRenderer weighs it against the OpenGL renderer string found, if there was one.
 * The string decides under Automatic, while a renderer asked for by name overrides it.
 */
#include "app/Application.h"
#include "engine/qt/Renderer.h"
#include "gmock/gmock.h"

namespace Tarvelo {
namespace {

// Renderer strings as the drivers report them.
TEST(Renderer, TakesOpenGlOnlyWhereAGraphicsCardRunsIt) {
    // A graphics card's own string may mention LLVM, as the navi23 one does, so that word alone
    // must not count as software. LLVMPIPE in capitals must count like the lower-case name.
    const struct {
        std::optional<std::string> found;
        Renderer picked;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", Renderer::Software},
        {"softpipe", Renderer::Software},
        {"Mesa X11 swrast", Renderer::Software},
        {"Software Rasterizer", Renderer::Software},
        {"LLVMPIPE", Renderer::Software},
        {std::nullopt, Renderer::Software},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Renderer::OpenGl},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", Renderer::OpenGl},
        {"NVIDIA GeForce GTX 1050/PCIe/SSE2", Renderer::OpenGl},
        {"Mali-G52", Renderer::OpenGl},
    };
    for (const auto& [found, picked] : cases) {
        EXPECT_EQ(PickRenderer(Renderer::Automatic, found), picked) << found.value_or("no OpenGL");
    }
}

TEST(Renderer, WhatIsAskedForHoldsWhateverIsFound) {
    for (const std::optional<std::string>& found :
         {std::optional<std::string>("llvmpipe (LLVM 15.0.6, 256 bits)"),
          std::optional<std::string>("Mali-G52"), std::optional<std::string>()}) {
        EXPECT_EQ(PickRenderer(Renderer::Software, found), Renderer::Software);
        // This holds for the empty optional too: OpenGl is returned although no OpenGL was found.
        EXPECT_EQ(PickRenderer(Renderer::OpenGl, found), Renderer::OpenGl);
    }
}

TEST(Renderer, TheSettingNamesOneOfThree) {
    Settings settings = DefaultSettings();
    EXPECT_EQ(RendererOf(settings), Renderer::Automatic);
    settings.Set("display.renderer", "OpenGL");
    EXPECT_EQ(RendererOf(settings), Renderer::OpenGl);
    settings.Set("display.renderer", "software");
    EXPECT_EQ(RendererOf(settings), Renderer::Software);
    // An unknown name throws instead of falling back to Automatic.
    settings.Set("display.renderer", "vulkan");
    EXPECT_THROW(RendererOf(settings), std::invalid_argument);
}

}  // namespace
}  // namespace Tarvelo
