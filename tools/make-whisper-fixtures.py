#!/usr/bin/python3
"""Writes the Whisper runtime's parity fixtures: two small random-weight
checkpoints in the public tensor layout (one float16 with 80 mel bins, one
float32 with 128), a shared byte-level BPE tokenizer, and reference outputs
computed here in float64 with torch: the log-mel spectrogram of a fixed
signal, the encoder output, the decoder logits of a fixed token sequence and
the greedy tokens. Needs Debian's python3-torch; run it from anywhere:

    /usr/bin/python3 tools/make-whisper-fixtures.py
"""
import json
import math
import pathlib
import struct

import numpy as np
import torch

OUT = pathlib.Path(__file__).resolve().parent.parent / "tests" / "WhisperRuntime" / "fixtures"
SAMPLE_RATE, N_FFT, HOP, N_SAMPLES = 16000, 400, 160, 480000
LANGUAGES = ("en zh de es ru ko fr ja pt tr pl ca nl ar sv it id hi fi vi he uk el ms cs ro da hu ta no th ur hr bg lt "
             "la mi ml cy sk te fa lv bn sr az sl kn et mk br eu is hy ne mn bs kk sq sw gl mr pa si km sn yo so af oc "
             "ka be tg sd gu am yi lo uz fo ht ps tk nn mt sa lb my bo tl mg as tt haw ln ha ba jw su yue").split()
MERGES = ["h e", "l l", "o r", "Ġ w", "Ġ t", "Ġt he", "he ll", "hell o", "Ġw or", "Ġwor l", "Ġworl d", "Ġ h",
          "Ġh ello", "i s", "Ġ is", "Ġ a"]


def byte_alphabet():
    printable = list(range(ord("!"), ord("~") + 1)) + list(range(0xA1, 0xAD)) + list(range(0xAE, 0x100))
    mapping, shifted = {}, 0
    for b in range(256):
        if b in printable:
            mapping[b] = chr(b)
        else:
            mapping[b] = chr(256 + shifted)
            shifted += 1
    return mapping


def make_tokenizer():
    vocab = {}
    for b, text in byte_alphabet().items():
        vocab[text] = len(vocab)
    for merge in MERGES:
        left, right = merge.split(" ")
        vocab[left + right] = len(vocab)
    specials = ["<|endoftext|>", "<|startoftranscript|>"] + [f"<|{code}|>" for code in LANGUAGES] + [
        "<|translate|>", "<|transcribe|>", "<|startoflm|>", "<|startofprev|>", "<|nospeech|>", "<|notimestamps|>"
    ] + [f"<|{i * 0.02:.2f}|>" for i in range(1501)]
    added = []
    for text in specials:
        added.append({"id": len(vocab) + len(added), "content": text, "single_word": False, "lstrip": False,
                      "rstrip": False, "normalized": False, "special": True})
    ids = {entry["content"]: entry["id"] for entry in added}
    tokenizer = {
        "version": "1.0",
        "added_tokens": added,
        "pre_tokenizer": {"type": "ByteLevel", "add_prefix_space": False, "trim_offsets": True, "use_regex": True},
        "decoder": {"type": "ByteLevel", "add_prefix_space": True, "trim_offsets": True, "use_regex": True},
        "model": {"type": "BPE", "dropout": None, "unk_token": None, "continuing_subword_prefix": "",
                  "end_of_word_suffix": "", "fuse_unk": False, "vocab": vocab, "merges": MERGES},
    }
    return tokenizer, len(vocab) + len(added), ids


def write_safetensors(path, tensors, dtype):
    header, blobs, offset = {}, [], 0
    for name, tensor in tensors.items():
        data = tensor.detach().numpy().astype(np.float16 if dtype == "F16" else np.float32).tobytes()
        header[name] = {"dtype": dtype, "shape": list(tensor.shape), "data_offsets": [offset, offset + len(data)]}
        blobs.append(data)
        offset += len(data)
    text = json.dumps(header, separators=(",", ":")).encode()
    text += b" " * ((8 - len(text) % 8) % 8)
    with open(path, "wb") as f:
        f.write(struct.pack("<Q", len(text)))
        f.write(text)
        for blob in blobs:
            f.write(blob)


def random_weights(cfg, generator):
    d, vocab = cfg["d_model"], cfg["vocab_size"]
    w = {}

    def normal(*shape, std=0.1):
        return torch.randn(*shape, generator=generator, dtype=torch.float64) * std

    def linear(name, out, inp, bias=True):
        w[name + ".weight"] = normal(out, inp, std=1.0 / math.sqrt(inp))
        if bias:
            w[name + ".bias"] = normal(out, std=0.05)

    def norm(name, dim):
        w[name + ".weight"] = 1.0 + normal(dim, std=0.1)
        w[name + ".bias"] = normal(dim, std=0.05)

    def attention(prefix):
        linear(prefix + ".q_proj", d, d)
        linear(prefix + ".k_proj", d, d, bias=False)
        linear(prefix + ".v_proj", d, d)
        linear(prefix + ".out_proj", d, d)

    n_mels = cfg["num_mel_bins"]
    w["model.encoder.conv1.weight"] = normal(d, n_mels, 3, std=1.0 / math.sqrt(3 * n_mels))
    w["model.encoder.conv1.bias"] = normal(d, std=0.05)
    w["model.encoder.conv2.weight"] = normal(d, d, 3, std=1.0 / math.sqrt(3 * d))
    w["model.encoder.conv2.bias"] = normal(d, std=0.05)
    w["model.encoder.embed_positions.weight"] = normal(cfg["max_source_positions"], d, std=0.3)
    for i in range(cfg["encoder_layers"]):
        p = f"model.encoder.layers.{i}"
        norm(p + ".self_attn_layer_norm", d)
        attention(p + ".self_attn")
        norm(p + ".final_layer_norm", d)
        linear(p + ".fc1", cfg["encoder_ffn_dim"], d)
        linear(p + ".fc2", d, cfg["encoder_ffn_dim"])
    norm("model.encoder.layer_norm", d)
    w["model.decoder.embed_tokens.weight"] = normal(vocab, d, std=1.0)
    w["model.decoder.embed_positions.weight"] = normal(cfg["max_target_positions"], d, std=0.3)
    for i in range(cfg["decoder_layers"]):
        p = f"model.decoder.layers.{i}"
        norm(p + ".self_attn_layer_norm", d)
        attention(p + ".self_attn")
        norm(p + ".encoder_attn_layer_norm", d)
        attention(p + ".encoder_attn")
        norm(p + ".final_layer_norm", d)
        linear(p + ".fc1", cfg["decoder_ffn_dim"], d)
        linear(p + ".fc2", d, cfg["decoder_ffn_dim"])
    norm("model.decoder.layer_norm", d)
    return w


def test_signal():
    n = np.arange(40000, dtype=np.float64)
    x = (0.4 * np.sin(2 * np.pi * 440 * n / SAMPLE_RATE)
         + 0.25 * np.sin(2 * np.pi * 1250 * n / SAMPLE_RATE) * (0.5 + 0.5 * np.sin(2 * np.pi * 3 * n / SAMPLE_RATE))
         + 0.05 * np.sin(2 * np.pi * 5100 * n / SAMPLE_RATE))
    return x.astype(np.float32)


def slaney_mel_filters(n_mels):
    f_sp, min_log_hz, logstep = 200.0 / 3, 1000.0, math.log(6.4) / 27.0
    min_log_mel = min_log_hz / f_sp

    def hz_to_mel(f):
        return f / f_sp if f < min_log_hz else min_log_mel + math.log(f / min_log_hz) / logstep

    def mel_to_hz(m):
        return m * f_sp if m < min_log_mel else min_log_hz * math.exp(logstep * (m - min_log_mel))

    top = hz_to_mel(SAMPLE_RATE / 2)
    edges = torch.tensor([mel_to_hz(top * i / (n_mels + 1)) for i in range(n_mels + 2)], dtype=torch.float64)
    freqs = torch.linspace(0, SAMPLE_RATE / 2, N_FFT // 2 + 1, dtype=torch.float64)
    fdiff = edges[1:] - edges[:-1]
    ramps = edges[:, None] - freqs[None, :]
    lower = -ramps[:-2] / fdiff[:-1, None]
    upper = ramps[2:] / fdiff[1:, None]
    weights = torch.clamp(torch.minimum(lower, upper), min=0)
    return weights * (2.0 / (edges[2:] - edges[:-2]))[:, None]


def log_mel(audio, n_mels):
    x = torch.zeros(N_SAMPLES, dtype=torch.float64)
    x[: len(audio)] = torch.from_numpy(audio).double()
    window = torch.hann_window(N_FFT, periodic=True, dtype=torch.float64)
    stft = torch.stft(x, N_FFT, HOP, window=window, center=True, pad_mode="reflect", return_complex=True)
    power = stft[..., :-1].abs() ** 2
    mel = slaney_mel_filters(n_mels) @ power
    log_spec = torch.clamp(mel, min=1e-10).log10()
    log_spec = torch.maximum(log_spec, log_spec.max() - 8.0)
    return (log_spec + 4.0) / 4.0


def gelu(x):
    return torch.nn.functional.gelu(x)


def layer_norm(x, w, prefix):
    return torch.nn.functional.layer_norm(x, (x.shape[-1],), w[prefix + ".weight"], w[prefix + ".bias"], 1e-5)


def linear(x, w, prefix):
    y = x @ w[prefix + ".weight"].T
    return y + w[prefix + ".bias"] if prefix + ".bias" in w else y


def attention(xq, xkv, w, prefix, heads, causal):
    q, k, v = linear(xq, w, prefix + ".q_proj"), linear(xkv, w, prefix + ".k_proj"), linear(xkv, w, prefix + ".v_proj")
    n_q, d = q.shape
    hd = d // heads
    q = q.view(n_q, heads, hd).transpose(0, 1)
    k = k.view(-1, heads, hd).transpose(0, 1)
    v = v.view(-1, heads, hd).transpose(0, 1)
    scores = q @ k.transpose(1, 2) / math.sqrt(hd)
    if causal:
        scores = scores + torch.triu(torch.full((n_q, n_q), float("-inf"), dtype=scores.dtype), diagonal=1)
    out = (scores.softmax(-1) @ v).transpose(0, 1).reshape(n_q, d)
    return linear(out, w, prefix + ".out_proj")


def encoder(mel, w, cfg):
    x = gelu(torch.nn.functional.conv1d(mel[None], w["model.encoder.conv1.weight"], w["model.encoder.conv1.bias"], padding=1))
    x = gelu(torch.nn.functional.conv1d(x, w["model.encoder.conv2.weight"], w["model.encoder.conv2.bias"], stride=2, padding=1))
    x = x[0].T + w["model.encoder.embed_positions.weight"]
    for i in range(cfg["encoder_layers"]):
        p = f"model.encoder.layers.{i}"
        x = x + attention(layer_norm(x, w, p + ".self_attn_layer_norm"), layer_norm(x, w, p + ".self_attn_layer_norm"),
                          w, p + ".self_attn", cfg["encoder_attention_heads"], False)
        x = x + linear(gelu(linear(layer_norm(x, w, p + ".final_layer_norm"), w, p + ".fc1")), w, p + ".fc2")
    return layer_norm(x, w, "model.encoder.layer_norm")


def decoder_logits(tokens, enc, w, cfg):
    embed = w["model.decoder.embed_tokens.weight"]
    x = embed[torch.tensor(tokens)] + w["model.decoder.embed_positions.weight"][: len(tokens)]
    for i in range(cfg["decoder_layers"]):
        p = f"model.decoder.layers.{i}"
        h = layer_norm(x, w, p + ".self_attn_layer_norm")
        x = x + attention(h, h, w, p + ".self_attn", cfg["decoder_attention_heads"], True)
        x = x + attention(layer_norm(x, w, p + ".encoder_attn_layer_norm"), enc, w, p + ".encoder_attn",
                          cfg["decoder_attention_heads"], False)
        x = x + linear(gelu(linear(layer_norm(x, w, p + ".final_layer_norm"), w, p + ".fc1")), w, p + ".fc2")
    return layer_norm(x, w, "model.decoder.layer_norm") @ embed.T


def make_model(name, cfg, dtype, alignment_heads, seed, vocab_size, ids):
    folder = OUT / name
    folder.mkdir(parents=True, exist_ok=True)
    cfg = dict(cfg, vocab_size=vocab_size, max_source_positions=1500, max_target_positions=448,
               model_type="whisper", activation_function="gelu")
    (folder / "config.json").write_text(json.dumps(cfg, indent=2, sort_keys=True) + "\n")
    generation = {"is_multilingual": True, "decoder_start_token_id": ids["<|startoftranscript|>"]}
    if alignment_heads is not None:
        generation["alignment_heads"] = alignment_heads
    (folder / "generation_config.json").write_text(json.dumps(generation, indent=2, sort_keys=True) + "\n")

    generator = torch.Generator().manual_seed(seed)
    weights = random_weights(cfg, generator)
    write_safetensors(folder / "model.safetensors", weights, dtype)
    # The reference runs on the weights as stored, rounding included.
    stored = {k: torch.from_numpy(v.numpy().astype(np.float16 if dtype == "F16" else np.float32)).double()
              for k, v in weights.items()}

    mel = log_mel(test_signal(), cfg["num_mel_bins"])
    enc = encoder(mel, stored, cfg)
    prompt = [ids["<|startoftranscript|>"], ids["<|en|>"], ids["<|transcribe|>"], ids["<|notimestamps|>"]]
    sequence = prompt + [268, 7, 100, 40]
    logits = decoder_logits(sequence, enc, stored, cfg)
    greedy = list(prompt)
    while len(greedy) < len(prompt) + 12:
        token = int(decoder_logits(greedy, enc, stored, cfg)[-1].argmax())
        greedy.append(token)
        if token == ids["<|endoftext|>"]:
            break

    step = 25
    write_safetensors(folder / "reference.safetensors", {
        "mel": mel[:, ::step].contiguous(),
        "encoder_output": enc[::step].contiguous(),
        "logits": logits,
    }, "F32")
    (folder / "reference.json").write_text(json.dumps({
        "frame_step": step,
        "sequence": sequence,
        "greedy_tokens": greedy[len(prompt):],
    }, indent=2) + "\n")


def main():
    tokenizer, vocab_size, ids = make_tokenizer()
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "tokenizer.json").write_text(json.dumps(tokenizer, ensure_ascii=False, separators=(",", ":")) + "\n")
    base = dict(encoder_ffn_dim=64, decoder_ffn_dim=64)
    make_model("half80", dict(base, num_mel_bins=80, d_model=32, encoder_layers=2, encoder_attention_heads=2,
                              decoder_layers=2, decoder_attention_heads=4), "F16", [[1, 0], [1, 2]], 1, vocab_size, ids)
    make_model("float128", dict(num_mel_bins=128, d_model=16, encoder_layers=1, encoder_attention_heads=2,
                                decoder_layers=2, decoder_attention_heads=2, encoder_ffn_dim=32, decoder_ffn_dim=32),
               "F32", None, 2, vocab_size, ids)


if __name__ == "__main__":
    main()
