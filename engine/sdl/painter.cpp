/*
 * Walks the display tree each frame, adding up position and opacity from parent to child, and
 * hands each visible leaf to the method for its kind. Picture files come in through load or
 * prefetch, which start decodes on the workers; finishLoading and makePrefetched turn the results
 * into textures, and must run on the drawing thread because they use the renderer. pictures_ holds
 * weak links, so a file's texture lives as long as a picture or a prefetch entry holds it. Text
 * comes from a cache of white textures, tinted as they are drawn.
 */
#include "engine/sdl/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/bench.h"

namespace engine::sdl {

namespace {

// Not a hard limit: above it draw looks for stale entries, but texts in current use all stay.
constexpr std::size_t kTextCacheSize = 256;

// What a picture's texture handle holds: its texture, or, until it is first drawn (when textures
// are made as they are drawn), only the file to make it from.
struct Texture {
  SDL_Texture* sdl = nullptr;
  std::string source;
  ~Texture() {
    if (sdl) SDL_DestroyTexture(sdl);
  }
};

// The object's opacity multiplies the colour's own: 0.5 of 0.5 gives 0.25, stored as 64.
SDL_Color toSdl(const Color& c, float alpha) {
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

// The outline of a rounded rectangle centred on (0, 0), clockwise, `inset` units inside its edge.
// Always the same number of points, whatever the radius, so that two outlines make a ring.
std::vector<SDL_FPoint> outline(float w, float h, float radius, float inset) {
  constexpr int kSteps = 8;
  std::vector<SDL_FPoint> pts;
  // For 100 by 60 with radius 10 and inset 2, the half sizes are 48 and 28, the radius 8, and the
  // corner centres lie at 40 and 20 from the middle. A negative inset grows the shape.
  const float hw = std::max(0.f, w / 2 - inset), hh = std::max(0.f, h / 2 - inset);
  const float r = std::max(0.f, std::min({radius - inset, hw, hh}));
  const float cx[4] = {hw - r, hw - r, -hw + r, -hw + r};
  const float cy[4] = {-hh + r, hh - r, hh - r, -hh + r};
  for (int corner = 0; corner < 4; ++corner) {
    // With y growing downwards, -90 degrees points up, so the first arc is the top right corner.
    // Each corner gives 9 points, 36 in all; at radius 0 the nine coincide.
    const float start = -90.f + 90.f * corner;
    for (int i = 0; i <= kSteps; ++i) {
      const float a = (start + 90.f * i / kSteps) * 3.14159265f / 180.f;
      pts.push_back({cx[corner] + r * std::cos(a), cy[corner] + r * std::sin(a)});
    }
  }
  return pts;
}

}  // namespace

Painter::~Painter() {
  // These are raw pointers owned by the cache; picture textures are freed by their own handles.
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
}

void Painter::draw(const DisplayObject& root, const Viewport& view) {
  const double cpuStart = bench::enabled() ? bench::threadCpu() : 0;
  scale_ = view.scale;
  offX_ = view.offsetX;
  offY_ = view.offsetY;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  screenArea_ = {static_cast<int>(std::lround(view.left)), static_cast<int>(std::lround(view.top)),
                 static_cast<int>(std::lround(view.width)),
                 static_cast<int>(std::lround(view.height))};
  // In a 1920 by 1080 output, a screen area 1440 wide starting at 240 leaves bands, and every clip
  // must then stay inside that area.
  bands_ = screenArea_.x > 0 || screenArea_.y > 0 || screenArea_.w < w || screenArea_.h < h;
  // Advanced before drawing, so that texts drawn now are stamped with this frame.
  ++frame_;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  clipTo(nullptr);
  drawObject(root, {0, 0, 1});
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (bench::enabled()) {
    char line[64];
    std::snprintf(line, sizeof line, "frame %.3f", bench::threadCpu() - cpuStart);
    bench::mark(line);
  }
  // Texts not drawn for a while give their textures back.
  if (texts_.size() > kTextCacheSize) {
    for (auto it = texts_.begin(); it != texts_.end();) {
      // At frame 10 a text last used in frame 7 goes, and one used in frame 8 stays.
      if (it->second.used + 2 < frame_) {
        SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void Painter::drawObject(const DisplayObject& o, Frame parent) {
  if (!o.visible) return;
  const float alpha = parent.alpha * std::clamp(o.alpha, 0.f, 1.f);
  const float cx = parent.x + o.x, cy = parent.y + o.y;
  // Groups pass their position and opacity on and draw nothing themselves; a ScrollView is
  // recognised only inside this branch, so it has to be a Group.
  if (auto* g = dynamic_cast<const Group*>(&o)) {
    Frame inner{cx, cy, alpha};
    auto* sv = dynamic_cast<const ScrollView*>(&o);
    SDL_Rect clip;
    if (sv) {
      // Scrolling moves the children, while the clip below is worked out from the unscrolled
      // position.
      inner.y += sv->scrollY;
      clip = {static_cast<int>(std::floor(offX_ + cx * scale_)),
              static_cast<int>(std::floor(offY_ + cy * scale_)),
              static_cast<int>(std::ceil(sv->width * scale_)),
              static_cast<int>(std::ceil(sv->height * scale_))};
      if (!clipTo(&clip)) return;
    }
    for (const auto& c : g->children()) drawObject(*c, inner);
    if (sv) clipTo(nullptr);
    return;
  }
  if (alpha <= 0) return;
  if (auto* p = dynamic_cast<const Picture*>(&o))
    drawPicture(*p, cx, cy, alpha);
  else if (auto* r = dynamic_cast<const Rect*>(&o))
    drawRect(*r, cx, cy, alpha);
  else if (auto* t = dynamic_cast<const Text*>(&o))
    drawText(*t, cx, cy, alpha);
}

// Tries the cheapest source first: the picture's own texture, a living one of the same file, a
// decode already under way, a prefetched decode, and last a new decode. A prefetched file whose
// texture exists is caught by the second, as the prefetch entry keeps it alive.
void Painter::load(Picture& picture) {
  if (picture.texture) return;
  if (auto cached = pictures_[picture.source].lock()) {
    picture.texture = cached;
    return;
  }
  Loading& l = loading_[picture.source];
  // An entry just created by the lookup has no valid future yet, which tells it from a decode
  // under way.
  if (!l.surface.valid()) {
    // A file prefetched but not decoded yet is waited for, not decoded twice.
    auto ahead = prefetched_.find(picture.source);
    if (ahead != prefetched_.end() && ahead->second.surface.valid()) {
      l.surface = std::move(ahead->second.surface);
      prefetched_.erase(ahead);
    } else {
      l.surface = decoder_.decode(picture.source);
    }
  }
  // The picture must already be owned by a shared_ptr, or shared_from_this throws. The list holds
  // weak pointers, so waiting for a decode does not keep a discarded picture alive.
  auto self = std::static_pointer_cast<Picture>(picture.shared_from_this());
  for (const auto& w : l.pictures)
    if (w.lock() == self) return;
  l.pictures.push_back(self);
}

// Gives null, and registers nothing, when the texture cannot be made. With texturesWhenDrawn the
// handle keeps just the file name, and the surface serves only for its size in the bench mark.
std::shared_ptr<void> Painter::textureOf(const std::string& source, SDL_Surface* surface) {
  auto texture = std::make_shared<Texture>();
  texture->source = source;
  if (!texturesWhenDrawn) {
    texture->sdl = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture->sdl) return nullptr;
  }
  pictures_[source] = texture;
  ++texturesMade_;
  bench::mark("picture " + std::to_string(surface->w) + " " + std::to_string(surface->h) + " " +
              source);
  return texture;
}

void Painter::finishLoading(const std::function<void(const std::string&)>& fail) {
  // The batch is taken out first, so a load called from `fail` goes into the next batch and does
  // not disturb this loop.
  auto loading = std::move(loading_);
  loading_.clear();
  // Textures are made in the order the decodes finish, one per file for every picture of it, and
  // each decoded picture is let go as soon as its texture exists: few are held at once.
  while (!loading.empty()) {
    auto ready = std::find_if(loading.begin(), loading.end(), [](const auto& entry) {
      return entry.second.surface.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // When none is ready, the first by name is taken and the get below blocks until it is decoded.
    if (ready == loading.end()) ready = loading.begin();
    const std::string source = ready->first;
    Loading l = std::move(ready->second);
    loading.erase(ready);
    auto texture = pictures_[source].lock();
    if (!texture) {
      auto surface = l.surface.get();
      // Drops the future's hold on the surface, so that it can be freed when the local pointer
      // goes.
      l.surface = {};
      texture = surface ? textureOf(source, surface.get()) : nullptr;
      // Pictures of a failed file keep a null texture, which drawPicture skips; the other files go
      // on unless `fail` throws.
      if (!texture) {
        fail("cannot decode picture " + source + ": " + IMG_GetError());
        continue;
      }
    }
    for (const auto& w : l.pictures)
      if (auto picture = w.lock()) picture->texture = texture;
  }
}

void Painter::prefetch(const std::string& source) {
  // Nothing is started for a file already prefetched, being loaded, or with a living texture.
  if (prefetched_.count(source) || loading_.count(source) || !pictures_[source].expired()) return;
  prefetched_[source].surface = decoder_.decode(source, onPrefetched);
}

void Painter::makePrefetched() {
  for (auto it = prefetched_.begin(); it != prefetched_.end();) {
    Prefetch& ahead = it->second;
    if (ahead.surface.valid() &&
        ahead.surface.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      auto surface = ahead.surface.get();
      // An entry without a valid future is finished, so later calls pass over it.
      ahead.surface = {};
      ahead.texture = pictures_[it->first].lock();
      if (!ahead.texture && surface) ahead.texture = textureOf(it->first, surface.get());
      // A file that fails is decoded again by its scene, which reports it.
      if (!ahead.texture) {
        it = prefetched_.erase(it);
        continue;
      }
    }
    ++it;
  }
}

// Textures that a picture also holds survive this. A decode still running is not cancelled; its
// result is just no longer kept here.
void Painter::dropPrefetched() { prefetched_.clear(); }

std::size_t Painter::prefetchedReady() const {
  return std::count_if(prefetched_.begin(), prefetched_.end(),
                       [](const auto& entry) { return entry.second.texture != nullptr; });
}

void Painter::drawPicture(const Picture& p, float cx, float cy, float alpha) {
  // A picture is drawn once its file is decoded (before its scene is shown).
  auto* texture = static_cast<Texture*>(p.texture.get());
  if (!texture) return;
  // Reached when textures are made as drawn: the file is read again here, on the drawing thread.
  // After a failure the handle stays empty and the next draw tries again.
  if (!texture->sdl) {
    if (SDL_Surface* s = IMG_Load(texture->source.c_str())) {
      texture->sdl = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
    }
    if (!texture->sdl) return;
  }
  SDL_Texture* tex = texture->sdl;
  // The position is the picture's centre: at x 300 with width 200, scale 2 and offset 100, the
  // left edge falls at pixel 500 and the picture is 400 wide.
  const SDL_FRect dst{offX_ + (cx - p.width / 2) * scale_, offY_ + (cy - p.height / 2) * scale_,
                      p.width * scale_, p.height * scale_};
  Uint32 format = 0;
  SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr);
  // An opaque picture drawn fully opaque is copied, not blended: far cheaper without a GPU.
  const bool opaque = alpha >= 1 && !SDL_ISPIXELFORMAT_ALPHA(format);
  // These settings stay on the texture, which several pictures may share, so each draw sets them
  // all again.
  SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(alpha * 255)));
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  copy(tex, dst, p.rotation);
  if (p.exposure > 0) {
    // Brightens by adding the picture onto itself.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    // Exposure 2 on an opaque picture adds 0.6 of it, an alpha of 153; the share stops growing at
    // 1.
    SDL_SetTextureAlphaMod(
        tex, static_cast<Uint8>(std::lround(std::min(1.f, p.exposure * 0.3f) * alpha * 255)));
    copy(tex, dst, p.rotation);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  if (showHotspots && !p.hotspots.empty()) {
    SDL_SetRenderDrawColor(renderer_, 255, 40, 200, 255);
    const float px = cx - p.x, py = cy - p.y;  // the parent's origin on screen
    for (const auto& [x1, x2, y1, y2] : p.hotspots) {
      // The second frame lies one pixel inside the first, making a line two pixels thick.
      for (int inset = 0; inset < 2; ++inset) {
        const SDL_FRect r{offX_ + (px + x1) * scale_ + inset, offY_ + (py + y1) * scale_ + inset,
                          (x2 - x1) * scale_ - 2 * inset, (y2 - y1) * scale_ - 2 * inset};
        SDL_RenderDrawRectF(renderer_, &r);
      }
    }
  }
}

void Painter::drawRect(const Rect& r, float cx, float cy, float alpha) {
  const float a = r.rotation * 3.14159265f / 180.f;
  const float ca = std::cos(a), sa = std::sin(a);
  // Turns a point about the rectangle's centre, then maps it to pixels. At 90 degrees (10, 0)
  // becomes (0, 10), which is clockwise on screen.
  auto place = [&](SDL_FPoint p) {
    return SDL_FPoint{offX_ + (cx + p.x * ca - p.y * sa) * scale_,
                      offY_ + (cy + p.x * sa + p.y * ca) * scale_};
  };
  SDL_SetRenderDrawBlendMode(renderer_, r.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> v;
  const float stroke = r.stroke.a > 0 ? r.strokeWidth : 0;
  // The fill stops at the stroke's middle, the stroke is centred on the edge.
  const auto edge = outline(r.width, r.height, r.cornerRadius, 0);
  if (r.fill.a > 0) {
    const SDL_Color c = toSdl(r.fill, alpha);
    // The outline is convex, so a fan of triangles from the centre covers it exactly.
    const SDL_Vertex centre{place({0, 0}), c, {0, 0}};
    for (std::size_t i = 0; i < edge.size(); ++i) {
      v.push_back(centre);
      v.push_back({place(edge[i]), c, {0, 0}});
      v.push_back({place(edge[(i + 1) % edge.size()]), c, {0, 0}});
    }
  }
  if (stroke > 0) {
    const SDL_Color c = toSdl(r.stroke, alpha);
    // A stroke of 4 on radius 10 runs between an outline 2 units outside with radius 12 and one 2
    // units inside with radius 8.
    const auto outer = outline(r.width, r.height, r.cornerRadius, -stroke / 2);
    const auto inner = outline(r.width, r.height, r.cornerRadius, stroke / 2);
    for (std::size_t i = 0; i < outer.size(); ++i) {
      const std::size_t j = (i + 1) % outer.size();
      const SDL_Vertex o0{place(outer[i]), c, {0, 0}}, o1{place(outer[j]), c, {0, 0}};
      const SDL_Vertex i0{place(inner[i]), c, {0, 0}}, i1{place(inner[j]), c, {0, 0}};
      // Each piece of the ring is a four-sided strip, cut into two triangles.
      v.insert(v.end(), {o0, o1, i1, o0, i1, i0});
    }
  }
  // The fill's triangles come first in the list, so the stroke is drawn over them.
  if (!v.empty())
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* Painter::textTexture(const Text& t, int& w, int& h) {
  const int pixels = static_cast<int>(std::lround(t.size * scale_));
  const std::string shown = t.drawn();
  // Colour is not part of the key, as one white texture serves every colour. The size is rounded
  // as in Fonts::render, so a key matches the pixels drawn.
  auto key = std::make_tuple(shown, t.font, pixels);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.used = frame_;
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  SDL_Surface* s = fonts_.render(shown, t.font, t.size, scale_);
  // Empty text has no surface, so it is neither cached nor drawn.
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  if (!tex) return nullptr;
  texts_[key] = {tex, w, h, frame_};
  return tex;
}

void Painter::drawText(const Text& t, float cx, float cy, float alpha) {
  int w = 0, h = 0;
  SDL_Texture* tex = textTexture(t, w, h);
  if (!tex) return;
  const SDL_Color c = toSdl(t.color, alpha);
  // The text is white, so multiplying by the colour gives the colour itself.
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  SDL_SetTextureBlendMode(tex, t.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  // The texture was rendered at screen scale, so its size is used in pixels, without scale_.
  const SDL_FRect dst{offX_ + cx * scale_ - w / 2.f, offY_ + cy * scale_ - h / 2.f,
                      static_cast<float>(w), static_cast<float>(h)};
  copy(tex, dst, t.rotation);
}

bool Painter::clipTo(const SDL_Rect* area) {
  if (!bands_) {
    SDL_RenderSetClipRect(renderer_, area);
    return true;
  }
  // With no area given, this stays the whole screen area, which keeps the bands black.
  SDL_Rect clip = screenArea_;
  // SDL takes an empty clip for none at all.
  if (area && !SDL_IntersectRect(area, &screenArea_, &clip)) return false;
  SDL_RenderSetClipRect(renderer_, &clip);
  return true;
}

// The plain copy when nothing is turned: renderers without a GPU turn pictures slowly.
void Painter::copy(SDL_Texture* tex, const SDL_FRect& dst, float rotation) {
  // Turning is in degrees clockwise, about the middle of `dst`, since no centre is passed.
  if (rotation == 0)
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
  else
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
}

}  // namespace engine::sdl
