// node http-server.js
// Serves good and bad replies on free loopback ports. It prints its http address, then its https address,
// whose certificate nobody has signed.
const {execFileSync} = require('child_process');

function serve(request, response) {
    const [, route, value] = request.url.split('/');
    let body = '';
    request.on('data', chunk => (body += chunk));
    request.on('end', () => {
        if (route === 'status') {
            response.writeHead(Number(value), {'X-Seen': request.headers.authorization ?? ''});
            response.end(`${request.method} ${body}`);
        } else if (route === 'huge') {
            response.end(Buffer.alloc(32 << 20));
        } else if (route === 'truncated') {
            response.writeHead(200, {'Content-Length': 100}).write('half', () => request.socket.end());
        } else if (route === 'elsewhere') {
            response.writeHead(307, {Location: `http://127.0.0.1:${other.address().port}/status/200`}).end();
        }
    });
}

const pem = execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', '-', '-subj',
    '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'], {stdio: 'pipe'});
const plain = require('http').createServer(serve);
const other = require('http').createServer(serve);
const secure = require('https').createServer({key: pem, cert: pem}, serve);

const listen = server => new Promise(done => server.listen(0, '127.0.0.1', done));
Promise.all([plain, other, secure].map(listen)).then(() => {
    console.log(`http://127.0.0.1:${plain.address().port}`);
    console.log(`https://127.0.0.1:${secure.address().port}`);
});
