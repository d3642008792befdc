/*
 * Clears the context, draws the world through the main camera, then draws the overlays on top, all
 * within one call. Without a camera the world is skipped, but the overlays still draw over black.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderService.h"

namespace eng {

void SceneRenderer::Render(DrawContext& context) {
    RenderService& service = Engine::Get().Service<RenderService>();
    // Taken from the context, not from Screen, so an offscreen picture of another size gets its
    // own mapping.
    const Vec2 size{static_cast<float>(context.width()), static_cast<float>(context.height())};
    if (Camera* camera = Camera::main()) {
        context.Clear(camera->backgroundColor);
        RenderFrame frame{context, camera->WorldToScreenMatrix(size), camera->PixelsPerUnit(size)};
        for (const Renderer* r : BuildDrawList()) r->Draw(frame);
    } else {
        context.Clear(Color::black());
        if (service.FirstTime("no main camera"))
            Log::Warning("No enabled camera on an object tagged \"MainCamera\": the world is not drawn");
    }
    for (OverlayLayer* layer : service.SortedOverlays()) layer->DrawOverlay(context);
}

}  // namespace eng
