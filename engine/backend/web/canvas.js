// The canvas half of the web renderer: pictures decoded from the packaged files, their tinted
// copies, the game's fonts as FontFaces, and the drawing calls the C++ side makes each frame.
var EngineCanvas = {
  context: null,
  images: [],      // id -> ImageBitmap once decoded
  files: [],       // id -> the file it is decoded from, for tests
  tinted: new Map(),  // id and colour -> a canvas holding the tinted copy
  lineHeights: new Map(),

  context2d: function() {
    if (!EngineCanvas.context) {
      // Desynchronized: a frame's few changed pixels reach the screen without the page handing
      // the compositor a copy of the whole canvas each frame, which was most of a drag's
      // main-thread work on a phone's large canvas (the canvas keeps its pixels either way).
      EngineCanvas.context = Module['canvas'].getContext('2d', {alpha: false,
                                                                desynchronized: true});
    }
    return EngineCanvas.context;
  },

  // Decodes the picture at `path` of the virtual file system; the C++ side hears when it is done.
  loadImage: function(id, path) {
    EngineCanvas.files[id] = path;
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      Module['_engineImageDecoded'](id, 0);
      return;
    }
    createImageBitmap(new Blob([bytes], {type: 'image/png'})).then(function(bitmap) {
      EngineCanvas.images[id] = bitmap;
      Module['_engineImageDecoded'](id, 1);
    }, function() {
      Module['_engineImageDecoded'](id, 0);
    });
  },

  // The picture multiplied by a colour, made once per colour: the canvas has no tint of its own.
  tintedCopy: function(id, r, g, b) {
    var key = id * 16777216 + r * 65536 + g * 256 + b;
    var copy = EngineCanvas.tinted.get(key);
    if (copy) return copy;
    var image = EngineCanvas.images[id];
    copy = document.createElement('canvas');
    copy.width = image.width;
    copy.height = image.height;
    var c = copy.getContext('2d');
    c.drawImage(image, 0, 0);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    c.fillRect(0, 0, copy.width, copy.height);
    // Multiply also filled the transparent pixels: take the picture's own alpha back.
    c.globalCompositeOperation = 'destination-in';
    c.drawImage(image, 0, 0);
    EngineCanvas.tinted.set(key, copy);
    return copy;
  },

  // The calls until endArea() paint the canvas pixels (x, y, w, h) only, cleared first.
  beginArea: function(x, y, w, h, r, g, b) {
    var c = EngineCanvas.context2d();
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
    c.globalAlpha = 1;
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    c.fillRect(x, y, w, h);
    // Bilinear, from smaller copies where a picture is shrunk far: at the scales the pictures
    // are drawn at it looks as the bicubic 'high' does, at half the cost of a frame. The cheaper
    // 'low' samples a picture cut by a repainted rect's edge unlike a whole one: faint seams.
    c.imageSmoothingEnabled = true;
    c.imageSmoothingQuality = 'medium';
  },

  endArea: function() {
    EngineCanvas.context.restore();
  },

  // `m` maps node space (y up) to canvas pixels; the picture's rows run top to bottom over the
  // node rect (0, 0, w, h). An empty source rect is the whole picture.
  image: function(id, sx, sy, sw, sh, w, h, flip, a, b, c2, d, e, f, r, g, bl, alpha) {
    var image = EngineCanvas.images[id];
    if (sw <= 0 || sh <= 0) {
      sx = 0;
      sy = 0;
      sw = image.width;
      sh = image.height;
    }
    var source = r == 255 && g == 255 && bl == 255 ? image : EngineCanvas.tintedCopy(id, r, g, bl);
    var ix = (flip ? -w : w) / sw, iy = -h / sh, ox = flip ? w : 0;
    var c = EngineCanvas.context;
    c.setTransform(a * ix, b * ix, c2 * iy, d * iy, a * ox + c2 * h + e, b * ox + d * h + f);
    c.globalAlpha = alpha;
    c.drawImage(source, sx, sy, sw, sh, 0, 0, sw, sh);
  },

  fill: function(w, h, a, b, c2, d, e, f, r, g, bl, alpha) {
    var c = EngineCanvas.context;
    c.setTransform(a, b, c2, d, e, f);
    c.globalAlpha = alpha;
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + bl + ')';
    c.fillRect(0, 0, w, h);
  },

  fontOf: function(family, px) {
    return px + 'px "' + family + '", sans-serif';
  },

  // The height of one line, from the font's own ascent and descent as a TrueType renderer takes it.
  lineHeight: function(family, px) {
    var key = family + '/' + px;
    var height = EngineCanvas.lineHeights.get(key);
    if (height === undefined) {
      var c = EngineCanvas.context2d();
      c.font = EngineCanvas.fontOf(family, px);
      var m = c.measureText('Hg');
      height = Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
      EngineCanvas.lineHeights.set(key, height);
    }
    return height;
  },

  measure: function(text, family, px) {
    var c = EngineCanvas.context2d();
    c.font = EngineCanvas.fontOf(family, px);
    return [Math.ceil(c.measureText(text).width), EngineCanvas.lineHeight(family, px)];
  },

  // Lines of `text`: its own line breaks, then words wrapped at `wrap` pixels when positive.
  lines: function(text, wrap) {
    var c = EngineCanvas.context;
    var out = [];
    text.split('\n').forEach(function(paragraph) {
      if (wrap <= 0) {
        out.push(paragraph);
        return;
      }
      var line = '';
      paragraph.split(' ').forEach(function(word) {
        var tried = line ? line + ' ' + word : word;
        if (line && c.measureText(tried).width > wrap) {
          out.push(line);
          line = word;
        } else {
          line = tried;
        }
      });
      out.push(line);
    });
    return out;
  },

  // A block of left-aligned lines placed in the node's box by its alignments (-1, 0, 1).
  text: function(text, family, px, boxW, boxH, hAlign, vAlign, wrap, a, b, c2, d, e, f, r, g, bl,
                 alpha) {
    var c = EngineCanvas.context;
    c.font = EngineCanvas.fontOf(family, px);
    var lines = EngineCanvas.lines(text, wrap);
    var lineHeight = EngineCanvas.lineHeight(family, px);
    var width = 0;
    lines.forEach(function(line) { width = Math.max(width, Math.ceil(c.measureText(line).width)); });
    var height = lineHeight * lines.length;
    var x = hAlign < 0 ? 0 : hAlign > 0 ? boxW - width : (boxW - width) / 2;
    var y = vAlign < 0 ? 0 : vAlign > 0 ? boxH - height : (boxH - height) / 2;
    // Text rows run downwards from the block's top-left corner at (x, y + height).
    c.setTransform(a, b, -c2, -d, a * x + c2 * (y + height) + e, b * x + d * (y + height) + f);
    c.globalAlpha = alpha;
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + bl + ')';
    c.textBaseline = 'top';
    c.textAlign = 'left';
    lines.forEach(function(line, i) { c.fillText(line, 0, i * lineHeight); });
  },

  pushClip: function(x, y, w, h) {
    var c = EngineCanvas.context;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
  },

  popClip: function() {
    EngineCanvas.context.restore();
  },

  // Every font under `dir` becomes a FontFace named after its file; `done` runs once all are
  // in: labels take their sizes from these fonts' metrics, so the game starts after them.
  loadFonts: function(dir, done) {
    var names = [];
    try {
      names = FS.readdir(dir).filter(function(n) { return /\.(ttf|otf)$/i.test(n); });
    } catch (e) {
      err('no fonts in ' + dir);
    }
    Promise.all(names.map(function(name) {
      var face = new FontFace(name.replace(/\.[^.]*$/, ''), FS.readFile(dir + '/' + name));
      return face.load().then(function(loaded) { document.fonts.add(loaded); },
                              function() { err('font ' + name + ' cannot be read'); });
    })).then(done);
  },
};
