#version 440
// Soft additive glow along an arc around the dial centre.
//
// The quad this runs on is a square centred on the dial centre whose half side is the
// bloom radius plus kMargin pixels, so texture coordinates map to pixels from the centre
// without knowing where the dial sits in the window. The output is premultiplied with
// zero alpha: blended with the scene graph's premultiplied "one, one-minus-src-alpha"
// blend, that adds the glow to whatever lies below.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The eleven inputs, in this order.
    float uWidth;     // 0: width of the dial
    float uHeight;    // 1: height of the dial
    float uRadius;    // 2: radius of the bloom's arc
    float uTime;      // 3: seconds since the sound started
    float uIntensity; // 4: 0 = resting glow; 0.2 while playing; a beat flash adds up to ~2
    float uStart;     // 5: start angle, radians clockwise from 12 o'clock
    float uSweep;     // 6: sweep, radians
    float uRed;       // 7
    float uGreen;     // 8
    float uBlue;      // 9
    float uAlpha;     // 10: overall strength, 1 for the dial
};

const float kMargin = 125.0;
const float kTau = 6.28318530718;

void main() {
    float halfSide = uRadius + kMargin;
    vec2 p = (qt_TexCoord0 - vec2(0.5)) * 2.0 * halfSide; // pixels from the centre, y down
    float dist = length(p);
    // Glow widths follow the dial's size so small and large dials look alike.
    float unit = min(uWidth, uHeight) / 340.0;

    // Angle clockwise from 12 o'clock in [0, tau).
    float angle = atan(p.x, -p.y);
    if (angle < 0.0)
        angle += kTau;

    // Distance from p to the arc: radial inside the sweep, to the nearest end outside it.
    float d;
    if (uSweep >= kTau - 1e-4) {
        d = abs(dist - uRadius);
    } else {
        float rel = mod(angle - uStart, kTau);
        if (rel <= uSweep) {
            d = abs(dist - uRadius);
        } else {
            float a0 = uStart;
            float a1 = uStart + uSweep;
            vec2 e0 = uRadius * vec2(sin(a0), -cos(a0));
            vec2 e1 = uRadius * vec2(sin(a1), -cos(a1));
            d = min(length(p - e0), length(p - e1));
        }
    }

    float k = max(uIntensity, 0.0);
    // Slow breathing (about 0.3 Hz) plus a faint shimmer running round the ring.
    float breathe = 0.88 + 0.12 * sin(uTime * 1.9);
    float shimmer = 1.0 + 0.06 * sin(angle * 5.0 - uTime * 1.3);

    // A thin hot line, a soft halo and a wide faint bloom; a beat widens the halo.
    float coreWidth = 2.0 * unit * (1.0 + 0.3 * k);
    float haloWidth = (7.0 + 5.0 * k) * unit;
    float bloomWidth = (16.0 + 10.0 * k) * unit;
    float core = exp(-(d * d) / (coreWidth * coreWidth));
    float halo = exp(-(d * d) / (haloWidth * haloWidth));
    float bloom = exp(-d / bloomWidth);

    // Resting glow at intensity 0, about twice as bright at the playing level of 0.2, and
    // a surge on each flash that saturates instead of washing out the dial.
    float gain = (1.0 + 5.0 * k / (1.0 + 0.8 * k)) * breathe * shimmer;
    // On the outer beat ring the painted segment already is the bright line, and adding a
    // second one would bleach it; there the bloom is mostly halo.
    float onBeatRing = smoothstep(0.82, 0.9, uRadius / (0.5 * min(uWidth, uHeight)));
    float coreWeight = mix(0.5, 0.05, onBeatRing);
    float haloWeight = mix(0.12, 0.09, onBeatRing);
    float energy = (coreWeight * core + haloWeight * halo + 0.035 * bloom) * gain;

    // Fade to nothing before the quad's edge so no square outline can show.
    float edge = 1.0 - smoothstep(halfSide - 40.0, halfSide, max(abs(p.x), abs(p.y)));
    energy *= edge;

    vec3 tint = vec3(uRed, uGreen, uBlue);
    // Soft saturation keeps flashes from clipping to a flat disc of colour; the hottest
    // part of the line whitens a little, like an overdriven LED.
    float level = 1.0 - exp(-energy);
    float white = clamp(core * k * 0.15, 0.0, 0.3);
    vec3 rgb = mix(tint, vec3(1.0), white) * level;

    fragColor = vec4(rgb * uAlpha * qt_Opacity, 0.0);
}
