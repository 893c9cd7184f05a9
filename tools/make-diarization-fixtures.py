#!/usr/bin/python3
"""Makes the small random-weight diarization models and their reference outputs.

Run with Debian's python3-torch and python3-torchaudio:
    /usr/bin/python3 tools/make-diarization-fixtures.py tests/DiarizationRuntime/fixtures

The networks below follow the public checkpoints' module layout, so that every
tensor carries the checkpoint's name; only the widths are shrunk to keep the
files small. The reference outputs are what torch computes for the same inputs.
"""

import base64
import json
import math
import os
import struct
import sys

import numpy as np
import torch
import torch.nn as nn
import torch.nn.functional as F
import torchaudio

SAMPLE_RATE = 16000


def write_safetensors(path, tensors, metadata=None):
    header = {}
    blobs = []
    offset = 0
    for name in sorted(tensors):
        array = np.ascontiguousarray(tensors[name], dtype=np.float32)
        blob = array.tobytes()
        header[name] = {"dtype": "F32", "shape": list(array.shape),
                        "data_offsets": [offset, offset + len(blob)]}
        blobs.append(blob)
        offset += len(blob)
    if metadata:
        header["__metadata__"] = metadata
    text = json.dumps(header, separators=(",", ":")).encode()
    text += b" " * ((8 - len(text) % 8) % 8)
    with open(path, "wb") as f:
        f.write(struct.pack("<Q", len(text)))
        f.write(text)
        for blob in blobs:
            f.write(blob)


def test_signal(count, variant):
    """Deterministic speech-like sound; the tests compute the same formula."""
    n = np.arange(count, dtype=np.float64)
    t = n / SAMPLE_RATE
    f0 = 180.0 + 60.0 * variant
    envelope = 0.5 + 0.5 * np.sin(2 * math.pi * (1.3 + variant) * t)
    x = envelope * (0.3 * np.sin(2 * math.pi * f0 * t)
                    + 0.2 * np.sin(2 * math.pi * 2.7 * f0 * t + 0.5)
                    + 0.05 * np.sin(2 * math.pi * 3100.0 * t))
    return x.astype(np.float32)


# Segmentation: sinc filters, three conv/pool/norm stages, BiLSTM, linear head,
# powerset classifier with log-softmax.

class ParamSincFB(nn.Module):
    def __init__(self, n_filters, kernel_size, min_low_hz=50.0, min_band_hz=50.0):
        super().__init__()
        self.n_filters, self.kernel_size = n_filters, kernel_size
        self.min_low_hz, self.min_band_hz = min_low_hz, min_band_hz
        to_mel = lambda hz: 2595 * np.log10(1 + hz / 700)
        to_hz = lambda mel: 700 * (10 ** (mel / 2595) - 1)
        high_hz = SAMPLE_RATE / 2 - (min_low_hz + min_band_hz)
        hz = to_hz(np.linspace(to_mel(30.0), to_mel(high_hz), n_filters // 2 + 1))
        self.low_hz_ = nn.Parameter(torch.tensor(hz[:-1], dtype=torch.float32).view(-1, 1))
        self.band_hz_ = nn.Parameter(torch.tensor(np.diff(hz), dtype=torch.float32).view(-1, 1))
        n_lin = torch.linspace(0, kernel_size / 2 - 1, steps=kernel_size // 2)
        self.register_buffer("window_", 0.54 - 0.46 * torch.cos(2 * math.pi * n_lin / kernel_size))
        n = (kernel_size - 1) / 2.0
        self.register_buffer("n_", 2 * math.pi * torch.arange(-n, 0).view(1, -1) / SAMPLE_RATE)

    def filters(self):
        low = self.min_low_hz + torch.abs(self.low_hz_)
        high = torch.clamp(low + self.min_band_hz + torch.abs(self.band_hz_), self.min_low_hz, SAMPLE_RATE / 2)
        band = (high - low)[:, 0]
        ft_low = torch.matmul(low, self.n_)
        ft_high = torch.matmul(high, self.n_)
        cos_left = ((torch.sin(ft_high) - torch.sin(ft_low)) / (self.n_ / 2)) * self.window_
        cos_pass = torch.cat([cos_left, 2 * band.view(-1, 1), torch.flip(cos_left, dims=[1])], dim=1)
        sin_left = ((torch.cos(ft_low) - torch.cos(ft_high)) / (self.n_ / 2)) * self.window_
        sin_pass = torch.cat([sin_left, torch.zeros_like(band.view(-1, 1)), -torch.flip(sin_left, dims=[1])], dim=1)
        filters = torch.cat([cos_pass / (2 * band[:, None]), sin_pass / (2 * band[:, None])], dim=0)
        return filters.view(self.n_filters, 1, self.kernel_size)


class Encoder(nn.Module):
    def __init__(self, filterbank, stride):
        super().__init__()
        self.filterbank, self.stride = filterbank, stride

    def forward(self, x):
        return F.conv1d(x, self.filterbank.filters(), stride=self.stride)


class SincNet(nn.Module):
    def __init__(self, sinc_filters, channels):
        super().__init__()
        self.wav_norm1d = nn.InstanceNorm1d(1, affine=True)
        self.conv1d = nn.ModuleList([Encoder(ParamSincFB(sinc_filters, 251), 10),
                                     nn.Conv1d(sinc_filters, channels, 5),
                                     nn.Conv1d(channels, channels, 5)])
        self.pool1d = nn.ModuleList([nn.MaxPool1d(3, stride=3) for _ in range(3)])
        self.norm1d = nn.ModuleList([nn.InstanceNorm1d(c, affine=True)
                                     for c in (sinc_filters, channels, channels)])

    def forward(self, x):
        out = self.wav_norm1d(x)
        for c, (conv, pool, norm) in enumerate(zip(self.conv1d, self.pool1d, self.norm1d)):
            out = conv(out)
            if c == 0:
                out = torch.abs(out)
            out = F.leaky_relu(norm(pool(out)))
        return out


class PyanNet(nn.Module):
    def __init__(self, sinc_filters=16, channels=8, hidden=16, layers=2, linear=16, classes=7):
        super().__init__()
        self.sincnet = SincNet(sinc_filters, channels)
        self.lstm = nn.LSTM(channels, hidden, num_layers=layers, bidirectional=True, batch_first=True)
        self.linear = nn.ModuleList([nn.Linear(2 * hidden, linear), nn.Linear(linear, linear)])
        self.classifier = nn.Linear(linear, classes)

    def forward(self, waveforms):
        out = self.sincnet(waveforms).transpose(1, 2)
        out, _ = self.lstm(out)
        for layer in self.linear:
            out = F.leaky_relu(layer(out))
        return F.log_softmax(self.classifier(out), dim=-1)


# Speaker embedding: Kaldi filterbank with mean normalisation, ResNet34 trunk,
# weighted temporal statistics pooling, one linear layer.

class BasicBlock(nn.Module):
    def __init__(self, cin, cout, stride):
        super().__init__()
        self.conv1 = nn.Conv2d(cin, cout, 3, stride=stride, padding=1, bias=False)
        self.bn1 = nn.BatchNorm2d(cout)
        self.conv2 = nn.Conv2d(cout, cout, 3, stride=1, padding=1, bias=False)
        self.bn2 = nn.BatchNorm2d(cout)
        self.shortcut = nn.Sequential()
        if stride != 1 or cin != cout:
            self.shortcut = nn.Sequential(nn.Conv2d(cin, cout, 1, stride=stride, bias=False), nn.BatchNorm2d(cout))

    def forward(self, x):
        out = F.relu(self.bn1(self.conv1(x)))
        out = self.bn2(self.conv2(out))
        return F.relu(out + self.shortcut(x))


class ResNet(nn.Module):
    def __init__(self, m_channels=2, feat_dim=80, embed_dim=16, blocks=(3, 4, 6, 3)):
        super().__init__()
        self.conv1 = nn.Conv2d(1, m_channels, 3, stride=1, padding=1, bias=False)
        self.bn1 = nn.BatchNorm2d(m_channels)
        cin = m_channels
        for index, (count, factor, stride) in enumerate(zip(blocks, (1, 2, 4, 8), (1, 2, 2, 2))):
            layer = []
            for b in range(count):
                layer.append(BasicBlock(cin, m_channels * factor, stride if b == 0 else 1))
                cin = m_channels * factor
            setattr(self, f"layer{index + 1}", nn.Sequential(*layer))
        self.seg_1 = nn.Linear(2 * (feat_dim // 8) * m_channels * 8, embed_dim)

    def forward(self, fbank, weights=None):
        x = fbank.permute(0, 2, 1).unsqueeze(1)
        out = F.relu(self.bn1(self.conv1(x)))
        out = self.layer4(self.layer3(self.layer2(self.layer1(out))))
        seq = out.reshape(out.shape[0], -1, out.shape[-1])
        if weights is None:
            mean, std = seq.mean(dim=-1), seq.std(dim=-1, unbiased=True)
        else:
            w = F.interpolate(weights.unsqueeze(1), size=seq.shape[-1], mode="nearest")
            v1 = w.sum(dim=2) + 1e-8
            mean = torch.sum(seq * w, dim=2) / v1
            dx2 = torch.square(seq - mean.unsqueeze(2))
            v2 = torch.square(w).sum(dim=2)
            std = torch.sqrt(torch.sum(dx2 * w, dim=2) / (v1 - v2 / v1 + 1e-8))
        return self.seg_1(torch.cat([mean, std], dim=-1))


class WeSpeakerResNet34(nn.Module):
    def __init__(self):
        super().__init__()
        self.resnet = ResNet()

    def fbank(self, waveforms):
        features = torch.stack([torchaudio.compliance.kaldi.fbank(
            w.unsqueeze(0) * (1 << 15), num_mel_bins=80, frame_length=25, frame_shift=10,
            dither=0.0, sample_frequency=SAMPLE_RATE, window_type="hamming", use_energy=False)
            for w in waveforms])
        return features - features.mean(dim=1, keepdim=True)

    def forward(self, waveforms, weights=None):
        return self.resnet(self.fbank(waveforms), weights)


def randomise_batch_norms(module, generator):
    for m in module.modules():
        if isinstance(m, nn.BatchNorm2d):
            m.weight.data = 1 + 0.2 * torch.randn(m.weight.shape, generator=generator)
            m.bias.data = 0.1 * torch.randn(m.bias.shape, generator=generator)
            m.running_mean = 0.1 * torch.randn(m.running_mean.shape, generator=generator)
            m.running_var = 0.5 + torch.rand(m.running_var.shape, generator=generator)


def state(module):
    return {k: v.detach().numpy() for k, v in module.state_dict().items() if not k.endswith("num_batches_tracked")}


# PLDA: the x-vector transform and the PLDA projection, already diagonalised so
# that the projected features have within-class covariance I and across-class
# covariance diag(psi).

def l2_norm(x):
    return x / np.linalg.norm(x, axis=1, keepdims=True)


def plda_features(x, p):
    lda = p["lda"]
    xvec = np.sqrt(lda.shape[1]) * l2_norm(lda.T.dot(np.sqrt(lda.shape[0]) * l2_norm(x - p["mean1"]).T).T - p["mean2"])
    return (xvec - p["mu"]).dot(p["tr"].T)[:, :lda.shape[1]]


def vbx(X, Phi, Fa, Fb, gamma, maxIters, epsilon):
    D = X.shape[1]
    pi = np.ones(gamma.shape[1]) / gamma.shape[1]
    G = -0.5 * (np.sum(X ** 2, axis=1, keepdims=True) + D * np.log(2 * np.pi))
    rho = X * np.sqrt(Phi)
    elbos = []
    for ii in range(maxIters):
        invL = 1.0 / (1 + Fa / Fb * gamma.sum(axis=0, keepdims=True).T * Phi)
        alpha = Fa / Fb * invL * gamma.T.dot(rho)
        log_p_ = Fa * (rho.dot(alpha.T) - 0.5 * (invL + alpha ** 2).dot(Phi) + G)
        lpi = np.log(pi + 1e-8)
        m = np.max(log_p_ + lpi, axis=-1, keepdims=True)
        log_p_x = (m + np.log(np.sum(np.exp(log_p_ + lpi - m), axis=-1, keepdims=True)))[:, 0]
        gamma = np.exp(log_p_ + lpi - log_p_x[:, None])
        pi = gamma.sum(axis=0)
        pi = pi / pi.sum()
        elbos.append(log_p_x.sum() + Fb * 0.5 * np.sum(np.log(invL) - invL - alpha ** 2 + 1))
        if ii > 0 and elbos[-1] - elbos[-2] < epsilon:
            break
    return gamma, pi


def main(out):
    torch.manual_seed(7)
    generator = torch.Generator().manual_seed(11)
    rng = np.random.default_rng(5)
    models = os.path.join(out, "speaker-diarization")
    os.makedirs(models, exist_ok=True)

    segmentation = PyanNet().eval()
    with torch.no_grad():
        for name, p in segmentation.named_parameters():
            if "norm" in name and name.endswith("weight"):
                p.copy_(1 + 0.1 * torch.randn(p.shape, generator=generator))
            elif "norm" in name and name.endswith("bias"):
                p.copy_(0.1 * torch.randn(p.shape, generator=generator))
    write_safetensors(os.path.join(models, "Segmentation.safetensors"), state(segmentation))

    embedding = WeSpeakerResNet34().eval()
    randomise_batch_norms(embedding, generator)
    write_safetensors(os.path.join(models, "Embedding.safetensors"), state(embedding))
    write_safetensors(os.path.join(models, "FBank.safetensors"), {},
                      {"num_mel_bins": "80", "frame_length_ms": "25", "frame_shift_ms": "10",
                       "sample_frequency": "16000"})

    embed_dim, lda_dim = 16, 8
    plda = {"mean1": rng.normal(0, 0.1, embed_dim), "lda": rng.normal(0, 1, (embed_dim, lda_dim)),
            "mean2": rng.normal(0, 0.1, lda_dim), "mu": rng.normal(0, 0.1, lda_dim),
            "tr": np.linalg.qr(rng.normal(0, 1, (lda_dim, lda_dim)))[0]}
    plda = {k: v.astype(np.float32).astype(np.float64) for k, v in plda.items()}
    write_safetensors(os.path.join(models, "PldaRho.safetensors"), plda)
    psi = np.sort(rng.uniform(0.5, 20.0, lda_dim))[::-1].astype(np.float32)
    with open(os.path.join(models, "plda-parameters.json"), "w") as f:
        json.dump({"tensors": {"psi": {"data_base64": base64.b64encode(psi.tobytes()).decode(),
                                       "shape": [lda_dim]}}}, f)

    silent = PyanNet().eval()
    silent.load_state_dict(segmentation.state_dict())
    with torch.no_grad():
        silent.classifier.weight.zero_()
        silent.classifier.bias.copy_(torch.tensor([10.0, 0, 0, 0, 0, 0, 0]))
    write_safetensors(os.path.join(out, "SilentSegmentation.safetensors"), state(silent))

    reference = {}
    with torch.no_grad():
        windows = torch.tensor(np.stack([test_signal(10 * SAMPLE_RATE, v) for v in (0, 1)])).unsqueeze(1)
        reference["segmentation.log_probabilities"] = segmentation(windows).numpy()

        clip = torch.tensor(test_signal(2 * SAMPLE_RATE, 0)).unsqueeze(0)
        reference["fbank.features"] = embedding.fbank(clip)[0].numpy()
        clips = torch.tensor(np.stack([test_signal(2 * SAMPLE_RATE, v) for v in (0, 1, 2)]))
        weights = torch.tensor((np.arange(117)[None, :] % np.array([[1], [3], [5]])) != 1, dtype=torch.float32)
        weights[0] = 1.0
        reference["embedding.weights"] = weights.numpy()
        reference["embedding.weighted"] = embedding(clips, weights).numpy()
        reference["embedding.unweighted"] = embedding(clips).numpy()

    x = rng.normal(0, 1, (5, embed_dim)).astype(np.float32)
    reference["plda.input"] = x
    reference["plda.features"] = plda_features(x.astype(np.float64), plda)

    centres = rng.normal(0, 2.0, (3, lda_dim))
    labels = np.repeat(np.arange(3), 10)
    fea = centres[labels] + rng.normal(0, 1, (30, lda_dim))
    init = labels.copy()
    init[init == 2] = 1
    qinit = np.zeros((30, 2))
    qinit[range(30), init] = 1.0
    qinit = np.exp(qinit * 7.0)
    qinit /= qinit.sum(axis=1, keepdims=True)
    gamma, pi = vbx(fea.astype(np.float32).astype(np.float64), psi.astype(np.float64), 0.07, 0.8, qinit, 20, 1e-4)
    reference["vbx.features"] = fea
    reference["vbx.initial_labels"] = init
    reference["vbx.gamma"] = gamma
    reference["vbx.pi"] = pi
    write_safetensors(os.path.join(out, "reference.safetensors"), reference)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tests/DiarizationRuntime/fixtures")
