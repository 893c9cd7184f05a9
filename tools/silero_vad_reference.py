#!/usr/bin/env python3
"""Expected outputs of the Silero VAD network for the forward-pass parity test.

Runs the ONNX graph itself, node by node, with a small NumPy interpreter of the
operators it uses (If branches included), on the synthetic signal that the
test also builds, and prints the per-step probabilities and the final LSTM
state as JSON. Needs Debian's python3-onnx and python3-numpy; only run by hand:

    tools/silero_vad_reference.py .deps/silero_vad_v6.onnx \
        > tests/Platform/SileroVad/SileroVadReference.json
"""
import json
import math
import sys

import numpy as np
import onnx
from onnx import helper, numpy_helper

STEPS = 24
STEP = 512
CONTEXT = 64


def reference_signal(count):
    # Must match referenceSignal() in SileroVadNetworkTest.cpp: a gliding tone
    # with a slow tremolo over a linear-congruential hiss.
    seed = 12345
    out = np.zeros(count, np.float32)
    for i in range(count):
        seed = (seed * 1103515245 + 12345) % 2147483648
        noise = seed / 2147483648.0 - 0.5
        t = i / 16000.0
        tone = math.sin(2 * math.pi * (150.0 + 400.0 * t) * t)
        tremolo = 0.5 + 0.5 * math.sin(2 * math.pi * 3.0 * t)
        out[i] = np.float32(0.3 * tremolo * tone + 0.05 * noise)
    return out


def attributes(node):
    values = {}
    for a in node.attribute:
        if a.type == onnx.AttributeProto.GRAPH:
            values[a.name] = a.g
        elif a.type == onnx.AttributeProto.TENSOR:
            values[a.name] = numpy_helper.to_array(a.t)
        else:
            values[a.name] = helper.get_attribute_value(a)
    return values


def conv1d(x, w, b, stride, pads):
    padded = np.pad(x, ((0, 0), (0, 0), (pads[0], pads[1])))
    kernel = w.shape[2]
    length = (padded.shape[2] - kernel) // stride + 1
    out = np.zeros((x.shape[0], w.shape[0], length))
    for t in range(length):
        out[:, :, t] = np.einsum("nck,ock->no", padded[:, :, t * stride:t * stride + kernel], w)
    return out if b is None else out + b[None, :, None]


def lstm(x, w, r, b, h, c, hidden):
    sig = lambda v: 1 / (1 + np.exp(-v))
    ys = []
    for t in range(x.shape[0]):
        g = x[t] @ w[0].T + h @ r[0].T + b[0][:4 * hidden] + b[0][4 * hidden:]
        i, o, f, z = (g[:, k * hidden:(k + 1) * hidden] for k in range(4))  # ONNX order i, o, f, c
        c = sig(f) * c + sig(i) * np.tanh(z)
        h = sig(o) * np.tanh(c)
        ys.append(h)
    return [np.stack(ys)[:, None], h[None], c[None]]


def axes_of(value):
    return [int(a) for a in np.atleast_1d(value)]


def run(graph, env):
    env = dict(env)
    for node in graph.node:
        a = attributes(node)
        x = [env[i] if i else None for i in node.input]
        op = node.op_type
        if op == "Constant":
            out = [a["value"]]
        elif op == "Identity":
            out = [x[0]]
        elif op == "Equal":
            out = [np.equal(x[0], x[1])]
        elif op == "Not":
            out = [np.logical_not(x[0])]
        elif op == "Cast":
            out = [x[0].astype({1: np.float64, 7: np.int64, 9: bool}[a["to"]])]
        elif op == "Shape":
            out = [np.array(x[0].shape, np.int64)]
        elif op == "Size":
            out = [np.array(x[0].size, np.int64)]
        elif op == "Gather":
            out = [np.take(x[0], x[1], axis=a.get("axis", 0))]
        elif op == "Squeeze":
            out = [np.squeeze(x[0], axis=tuple(axes_of(x[1])))]
        elif op == "Unsqueeze":
            y = x[0]
            for axis in sorted(axes_of(x[1])):
                y = np.expand_dims(y, axis)
            out = [y]
        elif op == "Concat":
            out = [np.concatenate([np.atleast_1d(v) for v in x], axis=a["axis"])]
        elif op == "ConstantOfShape":
            out = [np.full(tuple(x[0]), a["value"][0], a["value"].dtype)]
        elif op == "Reshape":
            out = [x[0].reshape(tuple(int(s) for s in x[1]))]
        elif op == "Transpose":
            out = [np.transpose(x[0], a["perm"])]
        elif op == "Slice":
            y = x[0]
            axes = axes_of(x[3]) if len(x) > 3 and x[3] is not None else range(len(x[1]))
            steps = axes_of(x[4]) if len(x) > 4 and x[4] is not None else [1] * len(x[1])
            index = [slice(None)] * y.ndim
            for start, end, axis, step in zip(axes_of(x[1]), axes_of(x[2]), axes, steps):
                if step < 0 and end < -y.shape[axis]:
                    end = None
                index[axis] = slice(start, end, step)
            out = [y[tuple(index)]]
        elif op == "Pad":
            n = x[0].ndim
            widths = [(int(x[1][i]), int(x[1][i + n])) for i in range(n)]
            out = [np.pad(x[0], widths, mode=a["mode"].decode())]
        elif op == "Conv":
            out = [conv1d(x[0], x[1].astype(np.float64), x[2] if len(x) > 2 else None,
                          a["strides"][0], a["pads"])]
        elif op == "Pow":
            out = [np.power(x[0], x[1])]
        elif op == "Add":
            out = [x[0] + x[1]]
        elif op == "Sqrt":
            out = [np.sqrt(x[0])]
        elif op == "Relu":
            out = [np.maximum(x[0], 0)]
        elif op == "Sigmoid":
            out = [1 / (1 + np.exp(-x[0]))]
        elif op == "ReduceMean":
            out = [np.mean(x[0], axis=tuple(a["axes"]), keepdims=bool(a.get("keepdims", 1)))]
        elif op == "If":
            branch = a["then_branch"] if bool(np.all(x[0])) else a["else_branch"]
            result = run(branch, env)
            out = [result[o.name] for o in branch.output]
        elif op == "LSTM":
            out = lstm(x[0], x[1], x[2], x[3], x[5][0], x[6][0], a["hidden_size"])
        else:
            raise ValueError("operator not interpreted: " + op)
        for name, value in zip(node.output, out):
            env[name] = value
    return env


def main():
    model = onnx.load(sys.argv[1])
    signal = reference_signal(STEPS * STEP)
    state = np.zeros((2, 1, 128))
    context = np.zeros(CONTEXT)
    probabilities = []
    for step in range(STEPS):
        window = np.concatenate([context, signal[step * STEP:(step + 1) * STEP]])[None]
        env = run(model.graph, {"input": window.astype(np.float64), "state": state,
                                "sr": np.array(16000, np.int64)})
        probabilities.append(float(env["output"][0, 0]))
        state = env["stateN"]
        context = window[0, -CONTEXT:]
    json.dump({"steps": STEPS, "probabilities": probabilities,
               "hidden": [float(v) for v in state[0, 0]],
               "cell": [float(v) for v in state[1, 0]]}, sys.stdout, indent=1)
    print()


if __name__ == "__main__":
    main()
