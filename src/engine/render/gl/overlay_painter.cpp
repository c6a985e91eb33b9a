/*
 * Uploads the whole overlay list afresh on each call, sets the state that all batches share, and
 * then draws them in list order, each with its own clip rectangle and texture.
 */
#include "engine/render/gl/overlay_painter.h"

#include <cstddef>

namespace tavo::gl {

void OverlayPainter::Paint(const OverlayList& list, const RenderTarget& target) {
    if (list.Batches().empty()) return;
    glBindVertexArray(layout_.Id());
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, list.Indices(), GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, vertices_, list.Vertices(), GL_STREAM_DRAW);
    PointAttribute(0, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, Position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, Uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(OverlayVertex), offsetof(OverlayVertex, Color));

    program_.Use();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha, as the texture cache is set up to supply
    // them, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Undoes any viewport or scissor that a view has left behind.
    target.Confine({Vector2(0), Vector2(1)});
    // On a target 800 wide, x = 0 goes to -1, 400 to 0 and 800 to 1.
    const Matrix4 fromPixels = ComposeMatrix({-1, -1, 0}, kNoRotation, {2.0f / Vector2(target.Size()), 1});
    glUniformMatrix4fv(program_.Location("uToClipSpace"), 1, GL_FALSE, &fromPixels[0].x);
    for (const OverlayList::Batch& batch : list.Batches()) PaintBatch(batch);
}

void OverlayPainter::PaintBatch(const OverlayList::Batch& batch) {
    // Stands in for a missing clip, so the shader needs no separate case.
    constexpr Rect kEverywhere{Vector2(-1e9f), Vector2(1e9f)};
    const Rect clip = batch.Clip.value_or(kEverywhere);
    glUniform4f(program_.Location("uClip"), clip.Min.x, clip.Min.y, clip.Max.x, clip.Max.y);
    textures_.Bind(batch.Source, 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.FirstIndex * sizeof(uint32_t)));
}

}  // namespace tavo::gl
